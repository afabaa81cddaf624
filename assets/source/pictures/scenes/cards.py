"""The cards of the mine's upgrades: the object in a lit niche, over a calm foot for the price."""

from functools import partial

from ..palette import GOLD, WHITE, darker, lighter, mix
from ..registry import add
from ..shapes import glow, ground_shadow, ink, lit, question_mark, rays, shadowed, silhouette, sparkles
from ..svg import clipped, faded, group, line, linear, path, place, rect
from . import works
from .carpentry import TIMBER, beam, bolts, ladder
from .mine import COOL, WARM, portal, tunnel
from .rocks import cliff, crystals
from .upgrades import along

SIZE = (140, 180)
FLOOR = 112


def _lantern():
    post = beam((-30, 2), (-30, -92), 9) + beam((-28, -66), (-10, -88), 5) + beam((-40, -88), (22, -88), 8)
    return ground_shadow(-26, 2, 20, 4) + post + bolts((-30, -88)) + place(works.lantern(), 9, -16, 2.2)


def _rails():
    rock = cliff((([(-66, -40), (-56, -74), (-28, -90), (-4, -80), (0, -40)], COOL),
                  ([(-34, -40), (-24, -92), (14, -104), (54, -94), (68, -62), (66, -40)], WARM)))
    yard = path("M-70,-42 H70 V14 H-70Z", linear("#c29c62", "#7d5632"))
    left = along([(9, -34), (0, -27), (-16, -18), (-24, 3)], 12)
    right = along([(15, -34), (14, -25), (6, -14), (6, 3)], 12)
    return (yard + rock + place(tunnel() + portal(), 18, -41, 0.54)
            + place(works.track(left, right, range(1, 12, 2), 0.45), scale=1.5))


def _props():
    return ground_shadow(0, 1, 56, 6) + place(works.scaffold() + ladder((42, 1), (33, -84)), -9, 0, 1.12)


# For each upgrade: the colour of its niche, and its object standing on the origin.
OBJECTS = {
    1: ("#4a4fa8", _lantern),
    2: ("#2f8a6a", lambda: place(works.cart(), 0, 0, 1.65)),
    3: ("#a2603a", _rails),
    4: ("#3a7fb0", _props),
    5: ("#7a52b0", lambda: place(works.pump(), 11, -6, 1.1)),
    6: ("#2a8a96", lambda: place(works.winch(), 2, 0, 1.8)),
    7: ("#3f78cc", lambda: place(works.headframe(), -4, 68, 0.88)),
    8: ("#5a4a8c", lambda: place(works.smelter(94), -4, 0, 0.86)),
}


def _niche(colour):
    wall = rect(0, 0, 140, FLOOR, linear(darker(colour, 0.35), colour))
    roof = path("M0,0 H140 V70 L131,44 L126,52 L118,24 L108,30 L98,14 L70,10 L44,15 L36,32 L27,22 "
                "L15,50 L10,42 L0,72Z", darker(colour, 0.55), opacity=0.6)
    light = glow(70, 66, 66, lighter(colour, 0.75), 0.75) + place(rays(80, 12, WHITE, 0.16), 70, 66)
    ground = path(f"M0,{FLOOR - 10} Q70,{FLOOR - 20} 140,{FLOOR - 10} V130 H0Z",
                  linear(mix(colour, "#c9a26a", 0.5), darker(colour, 0.55)))
    return wall + light + roof + ground


def _card(colour, subject):
    window = rect(7, 7, 126, 166, WHITE, 6)
    foot = (rect(0, 123, 140, 57, linear("#54361e", "#3f2815")) + line("M0,123 H140", darker(TIMBER, 0.7), 4)
            + line("M0,123 H140", TIMBER, 2))
    frame = (rect(1.5, 1.5, 137, 177, lit(TIMBER), 10, **ink(1.8))
             + rect(3.4, 3.4, 133.2, 173.2, radius=8.4, stroke=lighter(TIMBER, 0.55), stroke_width=0.9))
    return group(frame, clipped(_niche(colour) + place(shadowed(subject), 70, FLOOR) + foot, window),
                 rect(7, 7, 126, 166, radius=6, **ink(1.3)),
                 bolts(*((x, y) for x in (8, 132) for y in (8, 172)), radius=2.4))


def upgrade_card(number):
    colour, draw = OBJECTS[number]
    return _card(colour, draw())


def unknown_card():
    colour = "#565e78"
    shapes = silhouette(crystals(-44, 2, 36, WHITE, -8, 0) + crystals(45, 2, 30, WHITE, 8, 0),
                        darker(colour, 0.5))
    return _card(colour, faded(shapes, 0.8) + ground_shadow(0, 0, 24, 5) + question_mark(0, -48, 70, GOLD, 2)
                 + sparkles([(-32, -66, 5), (32, -46, 4), (28, -82, 3)], "#fff3b0"))


for _number in OBJECTS:
    add(f"mine_bonus_{_number}", SIZE, partial(upgrade_card, _number), sheet="mine_cards")
add("mine_bonus_unknown", SIZE, unknown_card, sheet="mine_cards")
