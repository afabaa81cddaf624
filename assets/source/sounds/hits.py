"""The fourteen pickaxe hits: a crack, the thud of the rock, the ring of the steel and falling grit."""

from typing import NamedTuple

import numpy as np

from synthesis import band, faded, noise, ringing, samples, timeline, with_peak

PEAK_DB = -3.5
FIRST_HIT_SILENCE = 0.150  # The game starts the first hit this far into its file.

# What rings: (frequency ratio, level, share of the hit's ring time).
STEEL = [(1, 1, 1), (1.007, 0.4, 0.9), (1.59, 0.5, 0.7), (2.76, 0.4, 0.45), (4.07, 0.18, 0.3)]
IRON = [(1, 1, 1), (1.34, 0.7, 0.8), (2.11, 0.6, 0.55), (2.93, 0.35, 0.4), (4.61, 0.2, 0.25)]
CRYSTAL = [(1, 1, 1), (1.004, 0.5, 1), (2.32, 0.4, 0.7), (3.86, 0.16, 0.45), (5.4, 0.07, 0.3)]
PEBBLE = [(1, 1, 0.004), (1.7, 0.6, 0.003), (2.6, 0.3, 0.002)]


class Hit(NamedTuple):
    seconds: float
    body: list
    ring_hz: float
    ring_seconds: float
    thud_hz: float
    pebbles: int


HITS = [
    Hit(0.40, STEEL, 1480, 0.060, 150, 6),
    Hit(0.34, IRON, 1110, 0.042, 130, 8),
    Hit(0.48, STEEL, 1760, 0.075, 170, 4),
    Hit(0.30, IRON, 880, 0.030, 115, 10),
    Hit(0.56, CRYSTAL, 1975, 0.100, 180, 4),
    Hit(0.38, STEEL, 1320, 0.052, 140, 7),
    Hit(0.44, IRON, 990, 0.038, 105, 14),
    Hit(0.28, STEEL, 2220, 0.036, 195, 3),
    Hit(0.52, CRYSTAL, 1480, 0.090, 145, 6),
    Hit(0.36, IRON, 1320, 0.048, 160, 6),
    Hit(0.50, IRON, 740, 0.045, 95, 16),
    Hit(0.42, STEEL, 1175, 0.068, 125, 5),
    Hit(0.54, CRYSTAL, 2350, 0.085, 165, 7),
    Hit(0.32, STEEL, 1975, 0.044, 135, 9),
]


def burst(seconds, seed, low, high, decay):
    return with_peak(band(noise(seconds, seed), low, high), 0) * np.exp(-timeline(seconds) / decay)


def thud(hit):
    """A low knock whose pitch drops as the rock gives."""
    time = timeline(hit.seconds)
    cycles = hit.thud_hz * (time + 0.012 * (1 - np.exp(-time / 0.012)))
    return np.sin(2 * np.pi * cycles) * np.exp(-time / 0.028)


def ring(hit):
    partials = [(ratio, level, share * hit.ring_seconds) for ratio, level, share in hit.body]
    return ringing(hit.ring_hz, partials, hit.seconds)


def debris(hit, seed):
    """Pebbles that land after the strike, the later the softer."""
    chance = np.random.RandomState(seed)
    track = np.zeros(samples(hit.seconds))
    for _ in range(hit.pebbles):
        lateness = chance.uniform(0.12, 0.8)
        pebble = ringing(chance.uniform(900, 3200), PEBBLE, 0.03) * chance.uniform(0.4, 1)
        start = samples(lateness * hit.seconds)
        track[start : start + len(pebble)] += pebble * (1 - lateness)
    return track


def render_hit(number):
    """Hit 1 to 14, in mono."""
    hit = HITS[number - 1]
    crack = burst(hit.seconds, number, 1200, 7000, decay=0.007)
    crumble = burst(hit.seconds, 100 + number, 300, 2200, decay=0.03 + 0.004 * hit.pebbles)
    mix = crack + 0.5 * crumble + 0.55 * thud(hit) + 0.36 * ring(hit) + 0.16 * debris(hit, number)
    silence = np.zeros(samples(FIRST_HIT_SILENCE if number == 1 else 0))
    return np.concatenate([silence, with_peak(faded(mix, 0.0008, 0.08), PEAK_DB)])
