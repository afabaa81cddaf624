"""The three large buttons of the planet screen: windows on a night sky."""

import random

from ..facets import gem
from ..items.pickaxes import pickaxe
from ..palette import GOLD, INK, PLANET_COLOURS, RUBY, WHITE, darker, lighter
from ..registry import picture
from ..shapes import ball, cord, glow, haloed, ink, polished, rays, shadowed, sparkle, sparkles
from ..svg import around, circle, clipped, group, line, mirrored, path, place, radial
from .props import CREST, flask, ringed_planet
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
    orb = place(radiance, 0, 36) + streams + place(ball(0, 0, 25, fused, 2) + swirl + sparkle(0, 0, 13), 0, 36)
    return night_window("#4a3fb0", orb + shadowed(flasks) + sparkles([(-36, 30, 8), (36, 44, 10), (30, 14, 5)]))


@picture("icon2", SIZE, "planet_hub")
def insertion():
    essence = PLANET_COLOURS[10]
    motes = group(glow(x, y, 3 * r, essence) + circle(x, y, r, lighter(essence, 0.8))
                  for x, y, r in ((28, 8, 3), (19, 1, 2.2), (22, -9, 1.6)))
    scene = group(haloed(pickaxe(-8, -6, 124), lighter(essence, 0.3), 4), glow(36, 44, 36, essence),
                  flask(36, 38, 60, essence, -12), motes, sparkles([(-48, -6, 8), (50, -46, 9)]))
    return night_window("#1d7f9e", scene)


@picture("icon3", SIZE, "planet_hub")
def amulets():
    links = ((-47, -72), (-41, -64), (-34, -57), (-26, -51), (-18, -46), (-9, -43))
    chain = mirrored(group(ball(x, y, 4.6, GOLD, 1.3) for x, y in links))
    points = around(cord("M0,-42 V-47", GOLD, 7, 1.8), 8, 22.5)
    medallion = group(points, circle(0, 0, 44, polished(GOLD), **ink(2)),
                      circle(0, 0, 34, radial("#43348f", "#171238"), stroke=INK, stroke_width=1.6),
                      around(gem(0, -39, 3.6, RUBY, outline=0.7, glint=False), 8), ringed_planet(0, 0, 56))
    loop = circle(0, -37, 7, **ink(7.5)) + circle(0, -37, 7, stroke=GOLD, stroke_width=4)
    return night_window("#8a35a0", glow(0, 14, 72, CREST, 0.55) + shadowed(chain + loop + place(medallion, 0, 14))
                        + sparkles([(-30, -16, 10), (54, -22, 7), (-56, 46, 6)]))
