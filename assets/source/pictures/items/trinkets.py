"""Pearls, meteorites, rank stars, rubble and glints."""

from functools import partial

from ..facets import gem, pointed
from ..palette import (AMETHYST, AQUAMARINE, BRONZE, COPPER, GOLD, IRON, PARCHMENT, RUBY, SILVER, SLATE,
                       STONE, WHITE, lighter)
from ..registry import add, picture
from ..shapes import contoured, glow, highlight, ink, rays, shadowed, sparkle, star_points
from ..svg import circle, clipped, ellipse, group, line, place, radial
from .minerals import blob, cabochon, oval, rock

STAR_METALS = [IRON, COPPER, BRONZE, SILVER, GOLD, "#5fe08a", AQUAMARINE, AMETHYST, RUBY]
RUBBLE_COLOURS = [STONE, "#a08670", "#7d8290", "#b39a72", "#6f6660"]


def pearl(x, y, radius):
    nacre = radial((0, WHITE), (0.4, "#f8ecf8"), (0.78, "#cdb0e0"), (1, "#9c84c4"), centre=(0.38, 0.32),
                   radius=0.74)
    lustre = (glow(-12, 11, 13, "#9ff0f0", 0.7) + glow(14, -5, 12, "#ffb4d8", 0.8)
              + line("M-6,16.4 A17.4,17.4 0 0 0 16,7", "#fff4e6", 2.4, opacity=0.85))
    body = (circle(0, 0, 20, nacre) + clipped(lustre, oval(20, 20)) + highlight(-7, -9, 7, 4.4, opacity=1)
            + sparkle(-8, -9, 7))
    return place(body, x, y, radius / 20) + circle(x, y, radius, **ink(0.8 + radius / 22))


def pearl_picture(size):
    return shadowed(pearl(size * 0.49, size * 0.48, size * 0.41), (size / 70, size / 45), size / 70)


def meteorite():
    def pit(x, y, radius):
        return (ellipse(x + 0.5, y + 0.7, radius + 0.4, radius * 0.85 + 0.4, "#b4a8cc")
                + ellipse(x, y, radius, radius * 0.85,
                          radial("#54486e", "#2a2140", centre=(0.65, 0.7), radius=0.7)))
    cracks = "M-20,8 l8,-2 6,4 7,-5 6,2 6,-5 9,1 M1,5 l1,-8 5,-6 -1,-9 M-6,10 l1,9 M7,7 l4,9"
    surface = (glow(10, 14, 18, "#ff6a1c", 0.7) + line(cracks, "#ff5a14", 3.6, opacity=0.6)
               + line(cracks, "#ffb02e", 1.7) + line(cracks, "#fff6c0", 0.6)
               + group(pit(*spot) for spot in ((-8, -5, 5), (13, -6, 3.2), (-2, -14, 2.2))))
    return cabochon(blob(9, 22.5, 21, 13, 0.15), "#6f6490", surface, None)


def meteorite_picture(size):
    return shadowed(contoured(place(meteorite(), size * 0.49, size * 0.49, size / 53), 0.55 + size / 90))


def rank_star(colour):
    return gem(9, 9.6, 7.9, colour, star_points(5, 1, 0.52), pointed, 0.9, glint=False)


def rubble(seed):
    lump = rock(RUBBLE_COLOURS[seed % len(RUBBLE_COLOURS)], 100 + seed, 20 - seed % 3 * 2, 19 - seed % 4 * 2)
    return shadowed(contoured(place(lump, 14.6, 14.6, 0.58), 0.8), (0.5, 0.7), 0.5)


@picture("shine1", (60, 60), "trinkets", SLATE)
def white_glint():
    return place(sparkle(0, 0, 15), 30, 30, angle=45) + sparkle(30, 30, 28)


@picture("shine2", (60, 60), "trinkets", SLATE)
def golden_glint():
    return place(rays(29, 8, lighter(GOLD), spread=0.3), 30, 30) + sparkle(30, 30, 22, lighter(GOLD, 0.7))


for name, side in (("perl", 50), ("perl_s", 34), ("perlx_ss", 18)):
    add(name, (side, side), partial(pearl_picture, side), "trinkets", (PARCHMENT, SLATE))
for side in (50, 30):
    add(f"piece_{side}", (side, side), partial(meteorite_picture, side), "trinkets", (PARCHMENT, SLATE))
for number, metal in enumerate(STAR_METALS, 1):
    add(f"stars{number}", (18, 18), partial(rank_star, metal), "trinkets", (PARCHMENT, SLATE))
for number in range(1, 21):
    add(f"r{number}", (30, 30), partial(rubble, number), "trinkets")
