"""The eleven amulets: each a planet in a setting of its own, on a canvas of 180 by 180."""

from functools import partial

from ..facets import gem, pointed
from ..palette import BRONZE, GOLD, IRON, PLANET_COLOURS, SILVER, STEEL, darker, lighter
from ..registry import add
from ..shapes import (ball, bevelled, contoured, cord, haloed, ink, polished, question_mark, shadowed,
                      sparkles, star_points)
from ..svg import around, circle, group, line, mirrored, place, through
from .minerals import crystal
from .planets import PLANETS, RADIUS, globe

LINE = 1.7
NIGHT_METAL = "#77709e"
NIGHT_SKY = "#241c4c"
ROSE_GOLD = "#f5ae8a"


def plate(data, colour):
    return bevelled(data, colour, LINE, 1.5, polished)


def stone(x, y, radius, colour, cut="round", angle=0):
    return gem(x, y, radius, colour, cut, outline=1.2, angle=angle, glint=False)


def bail(metal, colour):
    """The loop that an amulet hangs by."""
    return (cord("M0,-68 a9,9 0 1 1 .1,0", metal, 4, LINE)
            + plate("M-8,-70 Q0,-75 8,-70 L11,-50 H-11Z", metal) + stone(0, -62, 5.5, colour, "lozenge"))


def bezel(metal, colour):
    """The ring round the planet, set with beads of its colour."""
    return (circle(0, 0, RADIUS + 10, polished(metal), **ink(LINE))
            + circle(0, 0, RADIUS + 8, stroke=lighter(metal, 0.7), stroke_width=1, opacity=0.7)
            + around(ball(0, -RADIUS - 5, 2.5, colour, 0.8), 16)
            + circle(0, 0, RADIUS, NIGHT_SKY, **ink(LINE)))


# Settings: what lies behind the bezel. Each takes the metal and the planet's colour.

def crescent(metal, colour):
    stars = mirrored(gem(56, -50, 10, colour, star_points(5, 1, 0.5), pointed, 1.2, glint=False))
    return (plate("M-54,-42 C-92,0 -60,74 0,74 C60,74 92,0 54,-42 C62,-10 40,30 0,30 "
                  "C-40,30 -62,-10 -54,-42Z",
                  metal)
            + stars + group(place(stone(0, 64, 5, "#7c9cff"), angle=turn) for turn in (-50, -25, 0, 25, 50)))


def wings(metal, colour):
    feather = "M0,-7 Q24,-13 46,0 Q26,11 0,7Z"
    wing = group(place(plate(feather, "#eef2fa"), 38, y, size, turn)
                 for y, size, turn in ((22, 0.7, 14), (8, 0.9, -6), (-6, 1.08, -26), (-20, 1.16, -48)))
    return mirrored(wing) + plate("M-16,48 L0,77 L16,48Z", metal) + stone(0, 61, 5, colour, "lozenge")


def scallop(metal, colour):
    lobe = plate("M-11,-46 C-21,-74 21,-74 11,-46Z", metal) + ball(0, -60, 4, "#fff4f0", 1)
    return (group(place(lobe, angle=30 * step) for step in range(1, 12) if step != 6)
            + stone(0, 64, 13, colour, "heart"))


def crossed_swords(metal, colour):
    sword = (plate("M-7,-58 H7 V78 L0,95 L-7,78Z", STEEL) + line("M0,50 V84", darker(STEEL), 1.2)
             + cord("M0,-66 V-82", colour, 6, LINE) + plate("M-17,-70 Q0,-63 17,-70 L15,-60 H-15Z", BRONZE)
             + ball(0, -85, 5.5, BRONZE, LINE))
    shield = plate("M0,-62 Q28,-50 58,-46 C68,20 36,58 0,77 C-36,58 -68,20 -58,-46 Q-28,-50 0,-62Z",
                   darker(colour, 0.2))
    return mirrored(place(sword, angle=45)) + shield + stone(0, 63, 6, lighter(colour), "lozenge")


def thunderbolts(metal, colour):
    bolt = plate("M-11,-48 L-4,-68 L-11,-67 L4,-90 L3,-74 L12,-76 L8,-48Z", metal)
    bolts = group(place(bolt, scale=0.95, angle=turn) for turn in (48, 90, 134))
    return (around(stone(0, -59, 8, colour, "lozenge"), 8, 22.5) + mirrored(bolts)
            + stone(0, 63, 13, colour, "trillion", 180))


def laurel(metal, colour):
    leaf = "M0,0 Q-9,-12 0,-25 Q9,-12 0,0Z"
    sprig = place(bevelled(leaf, colour, 1.4), 55, 0, angle=48) + place(plate(leaf, metal), 54, 0, 0.9, 8)
    return (mirrored(group(place(sprig, angle=turn) for turn in range(-42, 90, 21)))
            + stone(0, 65, 11, colour, "hexagon"))


def ice_star(metal, colour):
    spikes = group(place(crystal(lighter(colour, 0.2), 34 if step % 2 else 27, 17, 0, -48), angle=45 * step)
                   for step in range(1, 8))
    return plate(through(star_points(8, 54, 72)), metal) + spikes


def breakers(metal, colour):
    wave = bevelled("M-16,-48 C-16,-74 10,-82 20,-66 C10,-72 2,-62 14,-48Z", lighter(colour, 0.3), LINE, 1.6)
    trident = plate("M-4,50 V57 Q-13,57 -13,50 H-20 Q-22,62 -16,74 L-13,64 H-4 L0,79 L4,64 H13 L16,74 "
                    "Q22,62 20,50 H13 Q13,57 4,57 V50Z",
                    metal)
    return mirrored(group(place(wave, angle=turn) for turn in (134, 101, 68, 35))) + trident


def night_wings(metal, colour):
    wing = "M30,-36 Q52,-40 62,-62 Q88,-30 83,22 Q74,8 66,26 Q66,40 60,54 Q50,40 34,50Z"
    ribs = line("M62,-58 Q72,-16 66,24 M62,-58 Q54,-20 50,30", darker(colour, 0.6), 1.6)
    return (mirrored(bevelled(wing, darker(colour, 0.2), LINE, 1.8) + ribs)
            + plate("M-22,46 L-16,66 L-8,60 L0,79 L8,60 L16,66 L22,46Z", metal)
            + stone(0, 62, 6, colour, "lozenge"))


def thorn_rose(metal, colour):
    petal = "M-20,-46 Q-22,-66 0,-79 Q22,-66 20,-46Z"
    return (around(plate("M-9,-48 L0,-76 L9,-48Z", metal), 8)
            + around(plate(petal, metal) + stone(0, -63, 8, colour, "pear"), 8, 22.5))


def far_sun(metal, colour):
    orbit = cord("M0,66 a66,66 0 1 1 .1,0", metal, 3, 1.4)
    corner = (plate("M-13,-48 L-9,-72 L0,-98 L9,-72 L13,-48Z", metal)
              + stone(0, -70, 9, lighter(colour, 0.15), "marquise"))
    return (plate(through(star_points(16, 78, 54)), darker(colour, 0.05)) + orbit + around(corner, 4, 45)
            + group(place(stone(0, 66, 10, "#dff4ff"), angle=turn) for turn in (-90, 0, 90)))


SETTINGS = [(crescent, SILVER), (wings, GOLD), (scallop, ROSE_GOLD), (crossed_swords, IRON),
            (thunderbolts, GOLD), (laurel, GOLD), (ice_star, SILVER), (breakers, GOLD),
            (night_wings, NIGHT_METAL), (thorn_rose, SILVER), (far_sun, GOLD)]


def _assembled(setting, body, metal, colour, size):
    pendant = setting + bail(metal, colour) + bezel(metal, colour) + body
    return contoured(place(pendant, size / 2, size * 0.52, size / 184), 0.6 + size / 500)


def amulet_picture(kind, size):
    colour, (setting, metal) = PLANET_COLOURS[kind], SETTINGS[kind - 1]
    drawing = _assembled(setting(metal, colour), PLANETS[kind - 1](colour), metal, colour, size)
    glints = place(sparkles([(56, 58, 10), (134, 126, 7)]), scale=size / 180)
    return haloed(drawing, lighter(colour, 0.25), size / 80, 0.7) + glints


def unknown_amulet(size):
    metal = "#a89a88"
    setting = plate(through(star_points(8, 72, 54)), metal)
    hollow = globe("#4c4660") + question_mark(0, 0, 58, "#ffe9a8", 2.4)
    return shadowed(_assembled(setting, hollow, metal, darker(metal), size))


for number in PLANET_COLOURS:
    add(f"planet_{number}_180", (180, 180), partial(amulet_picture, number, 180), "amulets")
    add(f"planet_{number}_50", (50, 50), partial(amulet_picture, number, 50), "amulets_small")
add("planet_quest_180", (180, 180), partial(unknown_amulet, 180), "amulets")
add("planet_quest_60", (50, 50), partial(unknown_amulet, 50), "amulets_small")
