"""The shafts of the pickaxes, their grips and their pommels. The origin is in the head; a shaft runs down."""

from ..facets import gem, pointed
from ..palette import darker, lighter
from ..shapes import ball, cord, ink, star_points
from ..svg import clipped, group, line, linear, mirrored, path
from .minerals import crystal
from .pickaxe_heads import LINE, plate

FOOT = 76
STRAIGHT = f"M-4.6,-13 Q0,-17 4.6,-13 L5,{FOOT + 2} Q0,{FOOT + 7} -5,{FOOT + 2}Z"


def _rod(outline, colour, surface=""):
    paint = linear((0, lighter(colour, 0.15)), (0.28, lighter(colour, 0.42)), (0.55, colour),
                   (1, darker(colour, 0.42)), start=(-5, 0), end=(5, 0), absolute=True)
    return path(outline, paint) + clipped(surface, outline) + path(outline, **ink(LINE))


def _grain(colour):
    return line("M1,12 q-2,9 0,18 M-2,36 q2,8 0,14 M2,52 q-2,9 0,20", darker(colour, 0.5), 0.8)


def _ferrule(y, colour):
    return _rod(f"M-6.6,{y - 2} h13.2 v4.4 h-13.2Z", colour)


# Shafts take their own colour and that of the trim.

def branch(colour, trim):
    outline = ("M-4,-15 L5,-14 L4,18 L6,32 L14,25 L16,29 L6,41 L3,58 L6,79 L-3,81 L-6,58 L-3,38 L-5,18Z")
    return _rod(outline, colour, _grain(colour))


def haft(colour, trim):
    outline = "M-4.6,-14 Q0,-18 4.6,-14 C3,20 4,50 6.5,78 Q0,85 -6.5,78 C-4,50 -3,20 -4.6,-14Z"
    return _rod(outline, colour, _grain(colour))


def long_bone(colour, trim):
    return _rod("M-5,-14 Q0,-18 5,-14 Q2,36 4.5,70 C14,78 4,87 0,80 C-4,87 -14,78 -4.5,70 Q-2,36 -5,-14Z",
                colour)


def banded(colour, trim):
    return _rod(STRAIGHT, colour, _grain(colour)) + _ferrule(22, trim) + _ferrule(31, trim)


def twisted(colour, trim):
    turns = " ".join(f"M-6,{y + 7} L6,{y}" for y in range(8, FOOT, 9))
    return _rod(STRAIGHT, colour, line(turns, darker(trim, 0.6), 4) + line(turns, trim, 2.6))


def turned(colour, trim):
    swelling = plate("M0,20 Q3,27 8.5,31 Q3,35 0,43 Q-3,35 -8.5,31 Q-3,27 0,20Z", trim)
    return _rod(STRAIGHT, colour) + _ferrule(19, trim) + swelling


def barbed(colour, trim):
    barbs = group(plate(f"M3,{y} Q8,{y + 1} 12,{y - 3} Q11,{y + 7} 3,{y + 8}Z", trim) for y in (28, 38))
    return mirrored(barbs) + _rod(STRAIGHT, colour)


def entwined(colour, trim):
    behind = cord("M8,20 Q6,26 -8,31 M8,42 Q6,47 -5,51", darker(trim, 0.2), 2.6, 1.1)
    in_front = cord("M-6,10 Q12,15 8,20 M-8,31 C-11,36 11,37 8,42", trim, 2.6, 1.1)
    return behind + _rod(STRAIGHT, colour) + in_front


def winged(colour, trim):
    wing = plate("M3,48 Q14,47 16,34 Q9,40 3,37Z", trim)
    return mirrored(wing) + _rod(STRAIGHT, colour, line("M0,10 V50", trim, 1.6)) + ball(0, 42, 5, trim, 1.2)


def twine(colour):
    return group(cord(f"M-5,{y + 1} L5,{y - 1}", colour, 2.4, 1) for y in (58, 62, 66))


def wrapped(colour, trim):
    turns = " ".join(f"M-7,{y + 3} L7,{y}" for y in range(53, FOOT, 5))
    return (_rod(f"M-5.8,50 h11.6 V{FOOT} h-11.6Z", colour, line(turns, darker(colour, 0.55), 1.1))
            + _ferrule(50, trim))


# Pommels take the colours of the trim and of the jewel.

def cap(trim, jewel):
    return plate("M-7,74 H7 V79 Q0,86 -7,79Z", trim)


def loop(trim, jewel):
    return cord("M0,77 a5,5 0 1 0 .1,0", trim, 2.4, 1.3) + _ferrule(75, trim)


def knob(trim, jewel):
    return ball(0, 80, 7, jewel, LINE) + _ferrule(73, trim)


def fang(trim, jewel):
    return plate("M-5,73 H5 L8,79 L0,91 L-8,79Z", trim)


def shard(trim, jewel):
    return crystal(jewel, 18, 11, 0, 73, 180) + _ferrule(73, trim)


def claws(trim, jewel):
    return gem(0, 81, 8.5, jewel, "lozenge", pointed, 1.1, glint=False) + mirrored(
        plate("M0,71 Q13,72 9,84 Q7,77 0,77Z", trim))


def starlet(trim, jewel):
    return (_ferrule(72, trim)
            + gem(0, 80, 10.5, jewel, star_points(5, 1, 0.5), pointed, 1.1, 180, glint=False))
