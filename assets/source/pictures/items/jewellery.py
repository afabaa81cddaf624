"""What the eleven workshops make, each set with stones of its planet's colour, on a canvas of 80 by 80."""

from functools import partial

from ..facets import gem
from ..palette import DIAMOND, GOLD, INK, PLANET_COLOURS, SILVER, TOPAZ, WHITE, darker, mix
from ..registry import add, picture
from ..shapes import ball, bevelled, contoured, cord, glow, ink, polished, shadowed, silhouette
from ..svg import circle, ellipse, group, line, linear, mirrored, path, place, polar, rect
from .minerals import oval, profile_brilliant

LINE = 1
PEARL = "#fbf0f4"


def plate(data, colour=GOLD):
    return bevelled(data, colour, LINE, 0.9, polished)


def wire(data, colour=GOLD, width=2):
    return cord(data, colour, width, 0.8)


def stone(x, y, radius, colour, cut="round", angle=0):
    return gem(x, y, radius, colour, cut, outline=0.7, angle=angle, glint=radius > 8)


def pearl(x, y, radius=2.6):
    return ball(x, y, radius, PEARL, 0.7)


def ring(colour):
    hoop = plate(oval(22, 22) + "M-15.5,1 a15.5,15.5 0 1 0 31,0 a15.5,15.5 0 1 0 -31,0Z")
    return (place(hoop, 0, 12) + mirrored(stone(14, -4, 4, DIAMOND)) + plate("M-13,-19 L-7,-5 H7 L13,-19Z")
            + place(profile_brilliant([colour], 18), 0, -21, (1, 0.9)) + mirrored(wire("M5,-7 L12,-22")))


def earrings(colour):
    earring = (wire("M0,-14 V-22 C0,-34 -12,-32 -10,-22")
               + plate("M0,-10 C6,0 14,6 14,15 C14,32 -14,32 -14,15 C-14,6 -6,0 0,-10Z")
               + stone(0, 12, 13, mix(colour, TOPAZ, 0.3), "pear") + pearl(0, -12, 4.4))
    return place(earring, -17, -2, angle=5) + place(earring, 18, 5, angle=-5)


def bracelet(colour):
    inside = path("M-32,-6 A32,15 0 0 1 32,-6 V8 A32,13 0 0 0 -32,8Z",
                  linear(darker(GOLD, 0.45), darker(GOLD, 0.1), darker(GOLD, 0.5), end=(1, 0)), **ink(LINE))
    front = plate("M-32,-6 A32,14 0 0 0 32,-6 V10 A32,15 0 0 1 -32,10Z", "#3c4aa0")
    rims = place(wire(oval(32, 15), width=2.6), 0, -6) + wire("M-32,10 A32,15 0 0 0 32,10", width=2.6)
    stones = mirrored(stone(17, 14.5, 5.4, colour, "oval") + stone(27, 9.5, 4, colour, "marquise"))
    centrepiece = plate("M0,3 L13,17 L0,31 L-13,17Z") + stone(0, 17, 9, colour, "octagon")
    return place(inside + front + rims + stones + centrepiece, 0, -3, angle=-14)


def pendant(colour):
    links = mirrored(group(ball(3 + step * 3.3 - step ** 2 * 0.06, -16 - step * 2.5, 2, GOLD, 0.7)
                           for step in range(8)))
    heart = plate("M0,-5 C10,-18 30,-8 24,10 Q18,25 0,35 Q-18,25 -24,10 C-30,-8 -10,-18 0,-5Z")
    return links + plate("M-4,-18 H4 L2.5,-4 H-2.5Z") + heart + stone(0, 11, 18.5, colour, "heart")


def necklace(colour):
    def on_string(angle):
        x, y = polar(1, angle)
        return x * 28, y * 23 - 10
    beads = group(pearl(*on_string(angle), 3.2) for angle in range(-75, 90, 13))
    drop = plate("M0,-2 C4,4 8,7 8,12 C8,22 -8,22 -8,12 C-8,7 -4,4 0,-2Z") + stone(0, 10.5, 7, colour, "pear")
    drops = group(place(drop, *on_string(angle), size, (angle - 90) * 0.55)
                  for angle, size in ((30, 0.66), (58, 0.82)))
    return wire("M-6,-33 H6") + mirrored(drops + beads) + place(drop, 0, 12, 1.2) + stone(0, 13, 4.4, DIAMOND)


def brooch(colour):
    upper = plate("M2,-2 C6,-24 26,-34 34,-26 C38,-14 28,2 2,4Z") + stone(20, -14, 12, colour, "pear", -128)
    lower = (plate("M2,2 C22,0 32,12 26,22 L27,32 L18,27 C8,28 2,16 2,2Z")
             + stone(15, 14, 9, darker(colour, 0.18), "pear", -42))
    feeler = wire("M1,-14 Q3,-26 8,-28", width=1.2) + pearl(8, -29, 2.4)
    return (mirrored(feeler + lower + upper) + plate(oval(4.6, 18)) + stone(0, 0, 6, DIAMOND, "marquise")
            + pearl(0, -13, 4.4))


def diadem(colour):
    curls = wire("M3,14 C22,10 24,-10 14,-8 C9,-6 12,1 16,-2 M18,14 C32,10 34,-2 27,-1", SILVER)
    side = (curls + wire("M16,-8 L18,-13 M29,-1 L31,-5", SILVER) + stone(19, -16, 6, colour, "pear", 14)
            + stone(32, -7, 4.6, colour, "pear", 24))
    circlet = plate("M-35,8 Q0,24 35,8 L33,16 Q0,33 -33,16Z", SILVER)
    return (wire("M-34,10 Q0,-2 34,10", darker(SILVER, 0.25)) + mirrored(side)
            + plate("M0,-26 C6,-14 13,-6 12,3 Q10,14 0,18 Q-10,14 -12,3 C-13,-6 -6,-14 0,-26Z", SILVER)
            + stone(0, -1, 12, colour, "marquise") + pearl(0, -27, 3.2) + circlet
            + group(pearl(x, 20.4 - x * x / 135, 2.4) for x in range(-28, 29, 7)))


def sceptre(colour):
    staff = (cord("M0,-8 V38", GOLD, 5, LINE) + cord("M0,16 V31", colour, 6, LINE)
             + group(rect(-5.5, y, 11, 3.6, polished(GOLD), 1.6, **ink(LINE)) for y in (-3, 11, 31))
             + ball(0, 40, 5, GOLD, LINE))
    wing = plate("M2,-4 C18,-6 23,-18 20,-31 Q17,-24 14,-23 Q15,-14 2,-11Z")
    top = plate("M-6,-33 L-8,-42 L-3,-39 L0,-46 L3,-39 L8,-42 L6,-33Z")
    return place(staff + top + stone(0, -22, 13.5, colour) + mirrored(wing) + pearl(0, -7, 3.4), -1, 1,
                 angle=42)


def crown(colour):
    velvet = bevelled("M-26,10 C-36,-24 36,-24 26,10Z", darker(colour, 0.12), LINE, 1.6)
    points = plate("M-27,18 L-33,-12 Q-24,4 -19,0 L-16,-16 Q-10,2 -6,-4 L0,-22 L6,-4 Q10,2 16,-16 L19,0 "
                   "Q24,4 33,-12 L27,18Z")
    ermine = bevelled("M-28,17 Q0,22 28,17 Q33,22 28,28 Q0,34 -28,28 Q-33,22 -28,17Z", WHITE, LINE)
    spots = group(ellipse(x, 25.4 - x * x / 300, 1.1, 2.2, INK) for x in range(-22, 23, 11))
    return (velvet + points + ermine + spots
            + mirrored(pearl(32.5, -13, 3.2) + pearl(16, -17, 3.2) + stone(17, 10, 4.6, DIAMOND))
            + stone(0, -27, 7.5, colour, "lozenge") + stone(0, 8, 8.5, colour, "oval"))


def statue(colour):
    tail = wire("M12,20 C30,20 28,4 22,0 C17,-4 22,-11 26,-8", width=4)
    body = plate("M-11,-12 H3 C6,-2 19,4 17,22 H-15 Q-16,18 -12,17 C-12,8 -16,0 -11,-12Z")
    legs = line("M-5,6 V21 M2,21 C0,12 6,8 11,10", darker(GOLD, 0.55), 1)
    head = plate("M-16,-23 L-16,-36 L-8,-29 H-2 L6,-36 L6,-23 C8,-8 -18,-8 -16,-23Z")
    face = (mirrored(stone(-0.4, -22, 2.8, colour, "marquise", 65), -5)
            + line("M-6.4,-17.6 h2.8 l-1.4,1.6Z", INK, 1))
    plinth = bevelled("M-21,22 H23 V26 H20 V31 H25 V36 H-23 V31 H-18 V26 H-21Z", darker(colour, 0.2), LINE)
    return (tail + body + legs + wire("M-12,-10 Q-4,-5 4,-10", colour, 2.6) + head + face
            + stone(-4.5, -3, 4.4, colour, "lozenge") + plinth + wire("M-12,29 H14", width=1.6))


def casket(colour):
    lid = (plate("M-27,-2 L-30,-24 Q0,-42 30,-24 L27,-2Z")
           + bevelled("M-23,-3 L-25,-22 Q0,-36 25,-22 L23,-3Z", darker(colour, 0.3), 0.8))
    hoard = (glow(0, -6, 24, "#fff2a8", 1) + stone(-18, -1, 7, "#2fd080", "emerald", -24)
             + stone(18, -1, 7.5, "#3f8cff", "hexagon") + ball(-8, 1, 5, GOLD, 0.8) + ball(9, 2, 5, GOLD, 0.8)
             + place(profile_brilliant([DIAMOND], 12), 0, -9))
    chest = (mirrored(plate("M20,27 H29 L32,35 H24Z"))
             + bevelled("M-30,5 H30 L28,29 H-28Z", colour, LINE, 1.5)
             + mirrored(plate("M30,5 L28,29 H17 Q25,24 24,17 Q25,10 20,5Z")) + plate("M-32,3 H32 V9 H-32Z"))
    beads = [(-21, 3), (-21, 7.5), (-20, 12), (-17.5, 16), (-13.5, 14), (-12, 9.5), (-12, 5)]
    string = group(pearl(x, y, 2.4) for x, y in beads)
    return (lid + hoard + chest + string + plate("M-7,8 H7 V19 L0,25 L-7,19Z") + circle(0, 14, 2, INK)
            + line("M0,14 v5", INK, 1.6))


PIECES = [ring, earrings, bracelet, pendant, necklace, brooch, diadem, sceptre, crown, statue, casket]


def jewellery_picture(kind):
    piece = contoured(place(PIECES[kind - 1](PLANET_COLOURS[kind]), 39.6, 39.6), 0.9)
    return shadowed(piece)


@picture("imga33b2eb4c8f2c51771997f8f728d529e", (80, 80), "jewellery")
def unknown_jewellery():
    return shadowed(contoured(silhouette(place(ring(DIAMOND), 39.6, 39.6), "#8f7a5c"), 1.4))


for number in PLANET_COLOURS:
    add(f"jewellery{number}", (80, 80), partial(jewellery_picture, number), "jewellery")
