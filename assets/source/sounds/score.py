"""The score: forty bars of 4/4 in D major.

A tune is bars between "|"; a note is a pitch (or "-", a rest) with ":beats" unless it lasts one beat.
"""

from typing import Callable, NamedTuple

from instruments import chime, flute, kalimba

BEATS_PER_MINUTE = 84
BEATS_PER_BAR = 4

# The bass's two notes, then the guitar's four strings from low to high.
CHORDS = {
    "D": "D2 A2   D3 A3 D4 F#4",
    "D/F#": "F#2 A2  F#3 A3 D4 F#4",
    "Em": "E2 B2   E3 B3 E4 G4",
    "F#m": "F#2 C#3 F#3 A3 C#4 F#4",
    "G": "G2 D2   G3 B3 D4 G4",
    "Gmaj7": "G2 D2   G3 B3 D4 F#4",
    "A": "A2 E2   E3 A3 C#4 E4",
    "Asus": "A2 E2   E3 A3 D4 E4",
    "Bm": "B2 F#2  F#3 B3 D4 F#4",
    "C": "C3 G2   E3 G3 C4 E4",
}

# Picking patterns: (beat, string).
STROLLING = [(0, 0), (1, 2), (1.5, 1), (2, 3), (3, 2)]
FLOWING = [(0, 0), (0.5, 1), (1, 2), (1.5, 3), (2, 1), (2.5, 2), (3, 3), (3.5, 2)]
STILL = [(0, 0), (0.5, 1), (1, 3), (2.5, 2)]
STRUM = [(0, 0), (0.08, 1), (0.16, 2), (0.24, 3)]

THEME = "F#5 A5:.5 F#5:.5 E5 D5 | C#5:1.5 E5:.5 A4:2 | B4 D5:.5 E5:.5 G5 F#5:.5 E5:.5 | F#5:3 - |"
QUESTION = "G5 B5:.5 G5:.5 F#5 E5 | D5:1.5 F#5:.5 B4:2 | B4 D5:.5 E5:.5 F#5 D5 | E5:3 -"
ANSWER = "G5 B5:.5 G5:.5 F#5 E5 | D5:1.5 G5:.5 B4 D5 | E5 F#5:.5 E5:.5 A4 C#5 | D5:2 -:2"
UNDER_THEME = "A4:4 | F#4:2 A4:2 | G4:2 B4:2 | A4:3 - | B4:4 | G4:4 | A4:2 E4:2 | F#4:3 -"
OVER_THEME = "-:4 | -:2.5 A5:.5 C#6 | B5:2 -:2 | -:2 A5:.5 D6:.5 A5 | -:4 | -:2 B5 G5 | A5:2 -:2 | -:4"
HILLS = """B4:1.5 D5:.5 G5:2 | A5 G5:.5 F#5:.5 E5:2 | A4:1.5 C#5:.5 F#5:2 | F#5 E5:.5 C#5:.5 D5:1.5 -:.5 |
           G4:1.5 B4:.5 E5 G5 | F#5:1.5 E5:.5 C#5 A4 | G4 C5 E5 G5 | E5:3 -"""
CAVERN = """- F#5:.5 B5:.5 D6:2 | -:.5 B5:.5 A5 F#5:2 | - D5:.5 F#5:.5 B5 A5 | G5:1.5 F#5:.5 E5:2 |
            - D5:.5 G5:.5 B5:2 | A5:1.5 F#5:.5 D5:2 | E5 G5 B5 G5 | A5:2 E5:2"""


class Voice(NamedTuple):
    instrument: Callable
    tune: str
    level: float
    pan: float


class Section(NamedTuple):
    chords: str
    picking: list
    voices: list
    strings: float = 0
    shaker: bool = False


SECTIONS = [
    Section("D F#m G D Em Bm G A", STROLLING, [Voice(kalimba, THEME + QUESTION, 0.5, 0.15)]),
    Section(
        "D F#m G D Em G A D",
        FLOWING,
        [Voice(kalimba, THEME + ANSWER, 0.5, 0.15), Voice(flute, UNDER_THEME, 0.13, -0.1)],
        shaker=True,
    ),
    Section("G A F#m Bm Em F#m C A", FLOWING, [Voice(flute, HILLS, 0.27, 0.1)], strings=0.035, shaker=True),
    Section("Bm Gmaj7 Bm Em G D/F# Em Asus", STILL, [Voice(chime, CAVERN, 0.24, 0.25)], strings=0.05),
    Section(
        "D F#m G D Em G A D",
        FLOWING,
        [Voice(flute, THEME + ANSWER, 0.26, 0.1), Voice(chime, OVER_THEME, 0.12, 0.5)],
        strings=0.03,
        shaker=True,
    ),
]
