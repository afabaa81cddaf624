"""The band. Each instrument turns a frequency and a written length in seconds into one note."""

import numpy as np

from synthesis import band, faded, noise, ramp, ringing, sine, timeline


def kalimba(frequency, seconds):
    tine = [(1, 1, 0.75), (2, 0.16, 0.4), (3, 0.05, 0.2), (5.95, 0.06, 0.05)]
    return faded(ringing(frequency, tine, seconds + 1.0), 0.008, 0.9)


def chime(frequency, seconds):
    bar = [(1, 1, 1.1), (1.002, 0.3, 1.3), (2, 0.1, 0.6), (4, 0.06, 0.2)]
    return faded(ringing(frequency, bar, seconds + 1.6), 0.010, 1.4)


def guitar(frequency, seconds):
    """A nylon string plucked at a fifth of its length: the higher a harmonic, the sooner it dies."""
    string = [(n, np.sin(n * np.pi * 0.21) / n**1.45, 1.0 / n**0.75) for n in range(1, 15)]
    return faded(ringing(frequency, string, seconds + 0.3), 0.009, 0.4)


def bass(frequency, seconds):
    # The strong overtones carry the line on loudspeakers too small for the fundamental.
    string = [(1, 1, 1.3), (2, 0.55, 0.8), (3, 0.24, 0.5), (4, 0.1, 0.3), (5, 0.04, 0.2)]
    return faded(ringing(frequency, string, seconds + 0.1), 0.018, 0.25)


def flute(frequency, seconds):
    """A wooden flute, whose vibrato sets in once the note has settled."""
    time = timeline(seconds + 0.1)
    wavering = time + 0.00013 * sine(4.8, time) * ramp((time - 0.2) / 0.6)
    harmonics = [(1, 1), (2, 0.22), (3, 0.11), (4, 0.025)]
    tone = sum(level * sine(frequency * n, wavering) for n, level in harmonics)
    breath = band(noise(seconds + 0.1, round(frequency)), frequency, frequency * 3)
    return faded((tone + 0.05 * breath) * np.exp(-time / 3.5), 0.07, 0.2)


def strings(frequency, seconds):
    """Three slightly detuned voices that swell slowly."""
    time = timeline(seconds + 0.6)
    voices = [(1, 1), (0.9975, 0.4), (1.003, 0.4)]
    tone = sum(
        level * sine(frequency * tuning * n, time) / n**1.8 for tuning, level in voices for n in range(1, 7)
    )
    return faded(tone, 0.9, 1.1)


def shaker(seed):
    return faded(band(noise(0.11, seed), 4000, 8000) * np.exp(-timeline(0.11) / 0.035), 0.02, 0.04)
