"""Building blocks of the hits and the music. A signal is a numpy array of samples at RATE."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    """The time of every sample of a signal of that length."""
    return np.arange(samples(seconds)) / RATE


def noise(seconds, seed):
    # RandomState is the one numpy generator whose stream is promised never to change.
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def sine(frequency, time):
    return np.sin(2 * np.pi * frequency * time)


def ramp(position):
    """A smooth rise from 0 to 1 while position goes from 0 to 1."""
    return np.sin(np.clip(position, 0, 1) * np.pi / 2) ** 2


def faded(signal, attack, release):
    """The signal with both ends eased to silence, so that it starts and stops without a click."""
    time = np.arange(len(signal)) / RATE
    return signal * ramp(time / attack) * ramp(time[::-1] / release)


def band(signal, low, high):
    """The part of the signal between two frequencies, with gentle slopes."""
    frequency = np.fft.rfftfreq(len(signal), 1 / RATE)
    response = frequency**2 / np.hypot(frequency**2, low**2) / np.hypot(1, (frequency / high) ** 2)
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def ringing(frequency, partials, seconds):
    """A struck or plucked body; a partial is (frequency ratio, level, seconds to fall to 1/e)."""
    time = timeline(seconds)
    return sum(
        level * sine(frequency * ratio, time) * np.exp(-time / decay)
        for ratio, level, decay in partials
        if frequency * ratio < RATE * 0.4
    )


def with_peak(signal, decibels):
    return signal * 10 ** (decibels / 20) / np.abs(signal).max()
