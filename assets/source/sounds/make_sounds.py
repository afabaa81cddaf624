#!/usr/bin/python3
"""Synthesises the pickaxe hits and the music into assets/sounds/. Needs numpy and lame."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from hits import HITS, render_hit
from music import render_music
from synthesis import RATE

SOUNDS = Path(__file__).resolve().parents[2] / "sounds"


def write_mp3(name, signal):
    """lame's header records its padding, which lets a decoder give back exactly these samples."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as wav:
            wav.setnchannels(signal.ndim)
            wav.setsampwidth(2)
            wav.setframerate(RATE)
            wav.writeframes(np.round(signal * 32767).astype("<i2").tobytes())
        options = ["--quiet", "--noreplaygain", "-q", "2", "-b", "112", "--resample", str(RATE / 1000)]
        subprocess.run(["lame", *options, source.name, SOUNDS / f"{name}.mp3"], check=True)


def main():
    SOUNDS.mkdir(exist_ok=True)
    for number in range(1, len(HITS) + 1):
        write_mp3(f"_{number}_mp3", render_hit(number))
    write_mp3("mus1_mp3", render_music())


if __name__ == "__main__":
    main()
