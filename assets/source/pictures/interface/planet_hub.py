"""The three large buttons of the planet screen: windows on a night sky."""

import random

from ..items.amulets import amulet_picture
from ..items.essences import essence_picture
from ..items.pickaxes import pickaxe
from ..palette import PLANET_COLOURS, WHITE, darker, lighter
from ..registry import picture
from ..shapes import ball, glow, haloed, rays, shadowed, sparkle, sparkles
from ..svg import around, circle, clipped, group, line, path, place, radial
from .props import CREST, flask
from .surfaces import board, brass_corners, inset

SIZE = (170, 170)


def night_window(sky, scene):
    """A wooden frame round a starry sky; the scene is drawn about the origin."""
    chance = random.Random(sky)
    stars = group(circle(chance.uniform(10, 160), chance.uniform(10, 160), chance.uniform(0.5, 1.3), WHITE,
                         opacity=chance.uniform(0.3, 0.9)) for _ in range(46))
    night = inset(SIZE, 0, radial(lighter(sky, 0.2), darker(sky, 0.3), darker(sky, 0.68), radius=0.72))
    view = night + stars + place(rays(85, 12, WHITE, 0.1) + scene, 85, 85)
    return (board(SIZE, radius=8, frame=7, backing=clipped(view, inset(SIZE, 8))) + brass_corners(SIZE, 28))


@picture("icon1", SIZE, "planet_hub")
def fusion():
    first, second, fused = PLANET_COLOURS[7], PLANET_COLOURS[10], PLANET_COLOURS[3]
    streams = (haloed(line("M-20,-22 Q-4,-20 -4,18", lighter(first, 0.3), 5), first, 2)
               + haloed(line("M20,-22 Q4,-20 4,18", lighter(second, 0.3), 5), second, 2))
    flasks = flask(-43, -29, 60, first, 105) + flask(43, -29, 60, second, -105)
    swirl = around(path("M0,0 C2,-9 14,-11 20,0 C16,-19 -4,-16 0,0Z", WHITE, opacity=0.6), 3)
    radiance = rays(52, 10, CREST, 0.9, 0.35) + glow(0, 0, 46, fused, 0.9)
    orb = ball(0, 0, 25, fused, 2) + swirl + sparkle(0, 0, 13)
    glints = sparkles([(-36, 30, 8), (36, 44, 10), (30, 14, 5)])
    scene = group(place(radiance, 0, 36), streams, place(orb, 0, 36), shadowed(flasks), glints)
    return night_window("#4a3fb0", scene)


@picture("icon2", SIZE, "planet_hub")
def insertion():
    essence = PLANET_COLOURS[4]
    scene = group(haloed(pickaxe(-10, -12, 112, rank=16), lighter(essence, 0.6), 4), glow(36, 44, 36, essence),
                  place(essence_picture(4, 100), 2, 8, 0.66),
                  sparkles([(-48, -6, 8), (50, -46, 9)]))
    return night_window("#1d7f9e", scene)


@picture("icon3", SIZE, "planet_hub")
def amulets():
    pendant = glow(0, 4, 76, CREST, 0.55) + place(amulet_picture(6, 180), -72, -78, 0.8)
    return night_window("#8a35a0", pendant + sparkles([(56, -44, 7), (-58, 52, 6)]))
