"""The heads of the pickaxes: blades, the finishes on them, sockets and crests.

The origin is where the shaft meets the head. A blade points right, and is mirrored for the other side.
"""

from dataclasses import dataclass

from ..facets import gem, pointed
from ..palette import BONE, INK, WHITE, darker, lighter, rainbow
from ..shapes import ball, bevelled, box, cord, glow, ink, lit, polished, sparkles, star_points
from ..svg import (around, circle, clipped, ellipse, faded, group, line, linear, mirrored, path, place,
                   polygon, through)
from .minerals import crystal, flecks

LINE = 1.5


def plate(data, colour):
    """A piece of shiny trim."""
    return bevelled(data, colour, LINE, 1.1, polished)


@dataclass(frozen=True)
class Blade:
    outline: str
    ridge: str  # From the root to the point; below it the blade is in shade.
    marks: str = ""  # Cut lines.
    eye: tuple = ()  # Where a beast's head has its eye.


STAKE = Blade("M0,-7 L22,-6 L32,-1 L42,9 L29,9 L20,6 L0,7Z", "M0,2 L22,1 L42,9")
STUMP = Blade("M0,-7 L22,-8 Q26,0 22,8 L0,7Z", "M0,2 H26", "M20,-7 Q17,0 20,7")
FLINT = Blade("M0,-11 L13,-12 L21,-7 L30,-5 L45,14 L31,9 L23,11 L14,8 L0,11Z", "M0,0 L14,-2 L27,2 L45,14")
BOULDER = Blade("M0,-10 L10,-14 L22,-12 L28,-2 L26,10 L15,15 L0,10Z", "M0,3 L18,4 L28,-2")
ANTLER = Blade("M0,-5 Q10,-5 13,-9 L15,-21 Q22,-15 20,-5 Q26,-3 28,-5 L31,-12 Q37,-4 33,2 Q43,8 47,21 "
               "Q32,8 18,7 L0,6Z", "M0,2 Q28,0 47,21")
TUSK = Blade("M0,-9 Q38,-12 44,26 Q28,4 0,9Z", "M0,3 Q32,-2 44,26", "M14,-8 q2,7 -1,14 M20,-6 q1,6 -2,13")
KNUCKLE = Blade("M0,-5 L15,-5 C17,-16 32,-12 27,0 C33,11 18,16 15,6 L0,6Z", "M0,2 H32", "M22,0 h5")
SPIKE = Blade("M0,-8 L22,-6 L50,10 L21,8 L0,8Z", "M0,0 L22,1 L50,10")
PICK = Blade("M0,-9 Q34,-9 51,21 Q28,6 0,8Z", "M0,0 Q30,-2 51,21")
HAMMER = Blade("M0,-7 H12 L15,-12 H27 L30,-9 V10 L27,13 H15 L12,8 H0Z", "M0,3 H12 L15,6 H30", "M25,-11 V12")
ADZE = Blade("M0,-8 Q24,-9 44,0 L39,21 Q22,7 0,8Z", "M0,1 Q22,0 42,11", "M39,-1 L35,17")
AXE = Blade("M0,-7 Q14,-4 21,-18 Q46,2 30,30 Q20,7 0,8Z", "M0,1 Q20,0 38,7", "M20,-12 Q37,3 28,22")
FORK = Blade("M0,-9 Q30,-14 49,9 Q36,1 26,2 Q38,11 39,28 Q23,7 0,9Z", "M0,0 Q16,-2 26,2 L49,14")
SAW = Blade("M0,-9 Q36,-11 52,22 L41,14 L38,21 L32,10 L27,17 L22,7 L16,14 L12,7 L0,8Z", "M0,0 Q34,-3 52,22")
DRILL = Blade("M0,-7 H11 V-13 H16 L51,6 L15,15 H11 V8 H0Z", "M0,2 L16,3 L51,6",
              "M16,-13 V15 M22,-10 Q21,4 27,12 M30,-5 Q30,4 35,10 M38,-1 Q38,5 42,8")
FLUKE = Blade("M0,-7 Q25,-8 38,8 L45,3 L47,29 L24,19 L31,14 Q20,4 0,6Z", "M0,0 Q30,-3 47,29")
SCYTHE = Blade("M0,-10 C30,-18 54,8 46,42 C40,18 24,6 14,11 L10,7 L0,8Z", "M0,-1 C26,-7 46,10 46,42")
HALBERD = Blade("M0,-8 L13,-8 L19,-17 L24,-8 L36,-3 L53,24 L33,11 L26,17 L21,8 L0,8Z", "M0,0 L31,2 L53,24")
MAUL = Blade("M0,-8 H10 L13,-15 H27 V-10 L35,-6 L27,-2 L38,3 L27,7 L35,12 L27,15 V18 H13 L10,9 H0Z",
             "M0,3 H38", "M27,-10 V15 M15,-14 V17")
SPEAR = Blade("M0,-6 L14,-5 L24,-14 L54,15 L19,16 L13,7 L0,6Z", "M0,0 L21,1 L54,15")
SCROLL = Blade("M0,-9 Q10,-8 14,-10 C8,-20 25,-24 26,-13 Q26,-9 24,-7 Q44,0 52,25 Q36,9 25,10 Q21,18 15,15 "
               "Q17,8 0,8Z", "M0,0 Q34,-2 52,25", "M21,-10 c3,-6 -4,-7 -3,-3")
LEAF = Blade("M0,-5 Q8,-5 12,-9 C32,-18 46,2 52,23 C36,20 18,22 11,7 Q6,4 0,5Z", "M0,0 Q30,0 52,23",
             "M18,2 l7,-11 M28,6 l7,-8 M18,2 l4,12 M28,6 l4,10")
THORN = Blade("M0,-8 L11,-8 L18,-19 L21,-6 L33,-11 L32,0 L44,0 L41,8 Q49,16 51,28 Q36,12 25,10 L20,18 L16,8 "
              "L0,8Z", "M0,0 Q34,-1 51,28")
FIN = Blade("M0,-8 Q12,-10 19,-20 Q21,-10 33,-10 Q32,0 45,3 Q42,13 52,26 Q28,8 0,9Z", "M0,3 Q30,2 52,26",
            "M10,0 L19,-18 M17,2 L32,-9 M25,5 L43,3")
WAVE = Blade("M0,-8 C8,-8 8,-21 20,-21 Q28,-20 27,-13 C19,-15 19,-6 27,-6 C48,-6 56,18 43,34 "
             "C46,18 34,9 26,13 Q16,7 0,9Z",
             "M0,1 C30,-2 52,6 43,34")
SHARD = Blade("M0,-9 L20,-15 L38,-2 L53,25 L31,11 L16,13 L0,8Z", "M0,0 L19,-2 L34,4 L53,25")
DRUSE = Blade("M0,-9 L8,-10 L18,-22 L22,-9 L36,-10 L33,-1 L54,17 L30,12 L31,24 L17,11 L0,9Z",
              "M0,0 L22,2 L54,17", "M12,-2 L18,-21 M20,0 L35,-9 M17,4 L30,22")
ICICLES = Blade("M0,-10 L22,-12 L40,0 L52,30 L39,14 L35,29 L29,11 L23,25 L18,9 L13,18 L9,8 L0,8Z",
                "M0,-1 L21,-2 L36,6 L52,30")
CRESCENT = Blade("M0,-6 L13,-5 Q19,-12 12,-25 C46,-14 50,24 20,38 Q30,16 14,7 L0,7Z", "M0,1 Q24,-1 44,9",
                 "M20,-16 C38,-4 39,16 28,28")
FLAME = Blade("M0,-9 Q9,-10 11,-23 Q20,-17 19,-9 Q27,-9 29,-16 Q36,-7 33,-1 Q41,1 44,-2 Q48,9 44,13 "
              "Q51,21 48,35 C40,14 28,12 22,16 Q18,7 0,9Z",
              "M0,2 C26,-2 42,10 48,35")
BOLT = Blade("M0,-9 L22,-16 L20,-6 L40,-5 L35,4 L55,25 L24,12 L28,5 L10,11 L0,8Z",
             "M0,0 L17,-2 L31,0 L29,7 L55,25")
BAT_WING = Blade("M0,-8 L18,-13 L20,-22 L25,-13 Q50,0 53,31 Q46,17 37,25 Q33,12 23,20 Q19,7 9,13 L0,8Z",
                 "M0,-2 L21,-8 Q44,2 53,31", "M21,-9 L37,24 M21,-9 L23,19 M21,-9 L10,12")
FEATHERS = Blade("M0,-8 C16,-24 44,-10 55,22 Q47,20 42,13 Q44,22 42,29 Q34,24 31,15 Q31,23 28,27 "
                 "Q21,21 20,12 Q18,18 14,20 Q10,13 9,8 L0,8Z",
                 "M0,-1 C18,-10 38,-2 55,22", "M42,13 L33,0 M31,15 L25,-2 M20,12 L17,-2")
TALON = Blade("M0,-9 L12,-15 L14,-10 L27,-13 L28,-6 C46,-2 56,18 44,38 C44,22 36,13 27,13 L24,8 L15,12 "
              "L12,7 L0,9Z",
              "M0,0 C30,-4 52,8 44,38", "M14,-10 Q17,0 15,11 M28,-6 Q30,4 27,13")
DRAGON = Blade("M0,-9 L6,-12 L3,-25 L15,-14 L18,-20 L23,-11 L30,-6 L41,-4 L46,6 L41,11 L39,6 L35,11 L32,6 "
               "L23,7 L30,13 L33,11 L35,16 L39,15 L36,23 L18,17 L12,20 L10,11 L0,9Z",
               "M0,3 L22,2 L46,6", "M39,-1 l2,1", eye=(22, -4))
BEAK = Blade("M0,-9 L5,-20 L11,-13 L14,-22 L19,-13 Q30,-12 33,-4 C46,-2 52,12 46,26 Q42,13 30,13 L23,12 "
             "L19,20 L14,12 L8,17 L0,9Z",
             "M0,3 Q36,0 46,26", "M33,-4 Q27,3 29,12", eye=(22, -3))
HOLLOW = Blade("M0,-10 C24,-22 52,0 52,33 C42,18 30,14 20,19 Q14,8 0,9Z M17,-4 Q20,8 37,8 Q31,-5 17,-4Z",
               "M0,0 Q16,0 22,8 Q40,8 52,33")
SUNRAYS = Blade("M0,-9 L19,-24 L17,-9 L37,-11 L29,-2 Q46,6 55,24 Q40,14 29,13 L35,30 L17,12 L14,22 L0,8Z",
                "M0,0 Q34,0 55,24", "M8,-4 L18,-21 M14,-2 L34,-10 M14,4 L33,27")
COMET = Blade("M0,-10 C26,-22 50,-2 55,24 Q46,10 35,6 Q47,20 45,37 Q38,19 25,13 Q32,24 28,36 Q20,12 0,9Z",
              "M0,-1 Q22,-4 35,6 L55,30", "M10,3 Q19,6 25,13")
REGAL = Blade("M0,-10 Q9,-10 11,-16 L19,-24 L21,-13 Q28,-9 35,-11 L35,-3 C50,5 56,22 49,40 "
              "C46,26 40,19 33,17 L29,26 C26,14 20,11 16,19 Q12,9 0,10Z",
              "M0,0 C28,-5 50,10 49,40")


# Finishes: what lies on a blade's surface.

def plain(blade, accent):
    return ""


def grained(blade, accent):
    return group(place(line(blade.ridge, INK, 0.7, opacity=0.45, stroke_dasharray="13 4 6 5"), shift, shift)
                 for shift in (-4, 3))


def pitted(blade, accent):
    return faded(place(flecks(3, 22, INK, 1.1, 26), 24, 2), 0.3)


def riveted(blade, accent):
    return box(12, -20, 5.5, 40, accent, 0, 1) + circle(14.7, -3.5, 1.2, INK) + circle(14.7, 3.5, 1.2, INK)


def inlaid(blade, accent):
    return line(blade.ridge, darker(accent, 0.6), 3.8) + line(blade.ridge, accent, 2.4)


def edged(blade, accent):
    return line(blade.outline, darker(accent, 0.55), 7) + line(blade.outline, lighter(accent, 0.2), 5.6)


def runic(blade, accent):
    runes = dict(stroke_dasharray="5 4 .1 4")
    return line(blade.ridge, accent, 6, opacity=0.45) + line(blade.ridge, lighter(accent, 0.75), 2.4, **runes)


def faceted(blade, accent):
    zigzag = [(4, 16), (13, -24), (22, 20), (33, -18), (36, 26), (54, 2), (46, 40)]
    wedges = (polygon(zigzag[index:index + 3], WHITE, opacity=0.3) for index in (0, 2, 4))
    return group(wedges) + line(zigzag, WHITE, 0.7, opacity=0.7)


def molten(blade, accent):
    cracks = "M6,2 l8,-4 7,5 8,-3 6,8 8,4 4,14 M14,-2 l3,-12 M21,3 l-2,11 M29,0 l4,-9 M35,8 l-5,9"
    return line(cracks, accent, 5, opacity=0.55) + line(cracks, accent, 2.4) + line(cracks, "#fff2a0", 0.9)


def scaled(blade, accent):
    return group(line(f"M{x},{y + x % 2 * 3} q5,3 0,6", accent, 0.9, opacity=0.8)
                 for x in range(8, 48, 5) for y in range(-21, 30, 6))


def blazing(blade, accent):
    return group(line(blade.ridge, colour, width, opacity=0.75)
                 for colour, width in ((accent, 11), (lighter(accent, 0.5), 6), (WHITE, 2)))


def starry(blade, accent):
    stars = flecks(2, 40, WHITE, 0.8, 30) + sparkles([(-6, -8, 4.5), (10, 4, 4)])
    return (glow(30, 4, 20, accent, 0.9) + place(stars, 28, 4)
            + line(blade.outline, lighter(accent, 0.5), 4))


def prismatic(blade, accent):
    spectrum = linear(*(rainbow(0.44 + step / 7.5, 0.72) for step in range(6)), start=(8, -10), end=(50, 28),
                      absolute=True)
    return (path(blade.outline, spectrum, opacity=0.95) + faceted(blade, accent)
            + line(blade.outline, accent, 4.4))


def draw_blade(blade, colour, finish, accent):
    paint = linear(lighter(colour, 0.5), colour, darker(colour, 0.08), start=(0.3, 0), end=(0.5, 1))
    surface = (path(blade.ridge + " L70,70 H0Z", darker(colour, 0.32), opacity=0.75)
               + line(blade.ridge, lighter(colour, 0.7), 0.8, opacity=0.8)
               + place(line(blade.outline, lighter(colour, 0.85), 1.5, opacity=0.8), -0.3, 1.4)
               + finish(blade, accent) + line(blade.marks, darker(colour, 0.62), 1))
    eye = place(path("M-4,-2 Q3,-3 4.5,2 Q-2,3.5 -4,-2Z", "#fff27a", **ink(1)) + ellipse(0.5, 0, 0.8, 2, INK),
                *blade.eye) if blade.eye else ""
    return (path(blade.outline, paint) + clipped(surface, blade.outline) + path(blade.outline, **ink(LINE))
            + eye)


# Sockets: what holds the head on the shaft.

def lashing(colour):
    return group(cord(turn, colour, 2.4, 1)
                 for turn in ("M-7,-9 L7,7", "M-7,-5 L7,11", "M7,-9 L-7,7", "M7,-5 L-7,11"))


def collar(colour):
    rivets = ball(0, -5, 1.9, lighter(colour), 0.8) + ball(0, 6, 1.9, lighter(colour), 0.8)
    return plate("M-6,-12 H6 L8.5,-9 V10 L6,13 H-6 L-8.5,10 V-9Z", colour) + rivets


def boss(colour):
    return circle(0, 0, 12, polished(colour), **ink(LINE)) + ball(0, 0, 7.4, colour, 0.9)


def shield(colour):
    return plate("M0,-14 Q6,-11 12,-12 C13,4 8,13 0,19 C-8,13 -13,4 -12,-12 Q-6,-11 0,-14Z", colour)


def rhombus(colour):
    return plate("M0,-17 L14,0 L0,19 L-14,0Z", colour)


def cog(colour):
    return around(box(-3, -16, 6, 8, colour, 1, LINE), 8) + boss(colour)


def blossom(colour):
    return around(plate("M0,0 C-11,-7 -6,-15 0,-17 C6,-15 11,-7 0,0Z", colour), 6)


def sunburst(colour):
    return plate(through(star_points(8, 19, 11)), colour) + circle(0, 0, 10, lit(colour), **ink(1))


def skull(colour):
    bone = bevelled("M-12,-2 C-13,-18 13,-18 12,-2 Q12,6 7,7 V14 H-7 V7 Q-12,6 -12,-2Z", BONE, LINE)
    eye = ellipse(5, -1, 3.6, 4, INK) + circle(5, -0.6, 1.8, lighter(colour)) + line("M2.4,10 v4", INK, 0.9)
    return bone + mirrored(eye) + path("M0,3 l2,4 h-4Z", INK)


# Crests: what stands on or behind the head. Each takes the colours of the trim and of the jewel.

def point(trim, jewel):
    return plate("M0,-32 L6,-17 L3,-8 H-3 L-6,-17Z", trim)


def eyelet(trim, jewel):
    return cord("M0,-13 a6,6 0 1 1 .1,0", trim, 3, LINE)


def chimney(trim, jewel):
    return box(-3.5, -26, 7, 16, trim, 0, LINE) + box(-6, -29, 12, 5, trim, 1.5, LINE)


def horns(trim, jewel):
    return mirrored(bevelled("M3,-8 Q20,-14 9,-31 Q10,-19 0,-15Z", BONE, LINE))


def crystals(trim, jewel):
    return mirrored(crystal(jewel, 20, 8, 2, -7, 28)) + crystal(jewel, 30, 11, 0, -7)


def crown(trim, jewel):
    return plate("M-8,-10 L-12,-27 L-5,-21 L0,-32 L5,-21 L12,-27 L8,-10Z", trim) + ball(0, -33, 2.6, jewel, 1)


def trident(trim, jewel):
    return (mirrored(plate("M0,-10 Q14,-12 10,-30 Q7,-18 0,-17Z", trim))
            + plate("M0,-38 L4,-26 L2,-8 H-2 L-4,-26Z", trim))


def plume(trim, jewel):
    flame = "M0,-8 C-13,-12 -10,-22 -7,-27 Q-6,-22 -3,-22 Q-5,-32 2,-38 Q2,-29 7,-25 C12,-18 9,-10 0,-8Z"
    return bevelled(flame, jewel, LINE) + place(path(flame, lighter(jewel, 0.75)), 0, -5, 0.58)


def moon(trim, jewel):
    return plate("M-6,-33 A12,12 0 1 0 6,-33 A8,8 0 1 1 -6,-33Z", trim)


def star(trim, jewel):
    return gem(0, -25, 12.5, jewel, star_points(5, 1, 0.48), pointed, LINE * 0.8, glint=False)


def sun_fan(trim, jewel):
    beams = ((-46, 0.76), (46, 0.76), (-23, 0.86), (23, 0.86), (0, 1))
    return group(place(plate("M0,-41 L6,-24 L0,-6 L-6,-24Z", jewel if abs(turn) == 23 else trim), scale=size,
                       angle=turn)
                 for turn, size in beams)
