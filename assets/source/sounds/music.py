"""Plays the score onto a circular tape, so that what rings past the end sounds at the start."""

import numpy as np

import instruments
from score import BEATS_PER_BAR, BEATS_PER_MINUTE, CHORDS, SECTIONS, STRUM
from synthesis import band, noise, ramp, samples, timeline, with_peak

PEAK_DB = -2.5
BEAT = 60 / BEATS_PER_MINUTE
LEAD_IN = 0.12  # The loop is cut in the hush just before its first note.
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency_of(pitch):
    """Hertz of a pitch such as "F#4"."""
    key = 12 * int(pitch[-1]) + SEMITONES[pitch[0]] + pitch.count("#")
    return 440 * 2 ** ((key - 57) / 12)


class Tape:
    """A stereo loop. Notes land a little off in time and strength, as a player's do."""

    def __init__(self, beats):
        self.channels = np.zeros((2, samples(beats * BEAT)))
        self.chance = np.random.RandomState(1)

    def add(self, signal, beat, level, pan):
        start = samples(LEAD_IN + beat * BEAT + self.chance.uniform(0, 0.012))
        places = (start + np.arange(len(signal))) % self.channels.shape[1]
        angle = (pan + 1) * np.pi / 4
        gains = level * self.chance.uniform(0.88, 1) * np.array([np.cos(angle), np.sin(angle)])
        self.channels[:, places] += np.outer(gains, signal)

    def play(self, instrument, pitch, beat, beats, level, pan):
        self.add(instrument(frequency_of(pitch), beats * BEAT), beat, level, pan)


def play_voice(tape, voice, start):
    for bar, notes in enumerate(voice.tune.split("|")):
        beat = start + bar * BEATS_PER_BAR
        for note in notes.split():
            pitch, _, length = note.partition(":")
            beats = float(length or 1)
            if pitch != "-":
                tape.play(voice.instrument, pitch, beat, beats, voice.level, voice.pan)
            beat += beats
        assert beat == start + (bar + 1) * BEATS_PER_BAR, f"not a whole bar: {notes}"


def play_accompaniment(tape, section, chord, start):
    root, second, *frets = CHORDS[chord].split()
    tape.play(instruments.bass, root, start, 2.5, 0.27, 0)
    tape.play(instruments.bass, second, start + 2.5, 1.4, 0.19, 0)
    for beat, string in section.picking:
        level = 0.25 if beat % 1 else 0.32
        tape.play(instruments.guitar, frets[string], start + beat, BEATS_PER_BAR - beat, level, -0.35)
    if section.strings:
        for pitch, pan in zip(frets[1:], (-0.6, 0.6, 0)):
            tape.play(instruments.strings, pitch, start, BEATS_PER_BAR, section.strings, pan)
    if section.shaker:
        for half in range(2 * BEATS_PER_BAR):
            tape.add(instruments.shaker(half), start + half / 2, 0.06 if half % 2 else 0.03, 0.45)


def play_last_bar(tape, chord, start):
    """One chord left to die away: a breath that also hides any pause a decoder makes on rewinding."""
    root, _, *frets = CHORDS[chord].split()
    tape.play(instruments.bass, root, start, 3, 0.27, 0)
    for beat, string in STRUM:
        tape.play(instruments.guitar, frets[string], start + beat, 3, 0.28, -0.35)


def with_hall(channel, seed):
    """Adds reverberation by circular convolution, which keeps the loop seamless."""
    time = timeline(2.5)
    dark = band(noise(2.5, seed), 220, 1800) * np.exp(-time / 0.38)
    bright = band(noise(2.5, seed + 1), 1800, 6000) * np.exp(-time / 0.18)
    echo = (dark + 0.5 * bright) * ramp((time - 0.015) / 0.03)
    echo *= 0.14 / np.sqrt(np.sum(echo**2))
    return channel + np.fft.irfft(np.fft.rfft(channel) * np.fft.rfft(echo, len(channel)), len(channel))


def render_music():
    """The whole loop, as rows of (left, right)."""
    bar_count = sum(len(section.chords.split()) for section in SECTIONS)
    tape = Tape(bar_count * BEATS_PER_BAR)
    bar = 0
    for section in SECTIONS:
        for voice in section.voices:
            play_voice(tape, voice, bar * BEATS_PER_BAR)
        for chord in section.chords.split():
            if bar == bar_count - 1:
                play_last_bar(tape, chord, bar * BEATS_PER_BAR)
            else:
                play_accompaniment(tape, section, chord, bar * BEATS_PER_BAR)
            bar += 1
    left, right = tape.channels
    return with_peak(np.column_stack([with_hall(left, 10), with_hall(right, 20)]), PEAK_DB)
