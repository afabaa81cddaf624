"""The title scene, a crystal cavern, and the game's emblem."""

from random import Random

from ..facets import gem
from ..items.pickaxes import pickaxe
from ..miner import figure
from ..palette import (AMETHYST, AQUAMARINE, EMERALD, GOLD, INK, RUBY, SAPPHIRE, TOPAZ, WHITE, darker, lighter,
                       mix)
from ..registry import picture
from ..shapes import glow, ground_shadow, haloed, ink, polished, rays, shadowed, sparkle, sparkles
from ..svg import (around, between, blurred, circle, clipped, ellipse, faded, group, line, linear, path, place,
                   polar, polygon, radial, rect, through)
from . import works
from .carpentry import bolts
from .lettering import game_name
from .plants import toadstool
from .rocks import CAVE_LIGHT, cliff, crystals, stone

GLIMMER = "#8df3f2"
ROSE = "#ff5fb8"
CAVE_ROCK = "#41357a"
WATERLINE = 322


def _spike(x, root, length, colour):
    """A stalactite; a negative length makes it a stalagmite."""
    half = abs(length) * 0.17 + 3
    shape = [(-half * 1.6, -length * 0.3), (-half * 0.8, length * 0.25), (-half * 0.5, length * 0.55), (0, length),
             (half * 0.4, length * 0.62), (half * 0.7, length * 0.3), (half * 1.6, -length * 0.3)]
    towards_light = shape[3:6] if x < 400 else shape[1:4]
    return place(polygon(shape, colour) + polygon([*towards_light, (0, length * 0.1)], GLIMMER, opacity=0.16),
                 x, root)


def _vault(half_width, height, colour):
    """One of the rock arches that recede into the cavern."""
    chance = Random(height)
    opening = [(400 + u * half_width, WATERLINE + 8 + v * height)
               for u, v in (polar(chance.uniform(0.95, 1.05), 180 + 7.5 * step) for step in range(25))]
    wall = polygon([(-200, WATERLINE + 8), *opening, (1000, WATERLINE + 8), (1000, -99), (-200, -99)], colour)
    hanging = (_spike(x, y - 4, chance.uniform(0.08, 0.26) * height, colour) for x, y in opening[4:-4])
    standing = (_spike(400 + side * half_width * share, WATERLINE, -height * tall, colour)
                for side in (-1, 1) for share, tall in ((0.92, chance.uniform(0.25, 0.4)), (0.82, 0.14)))
    return haloed(group(wall, hanging, standing), mix(colour, GLIMMER, 0.45), 5, 0.45)


def _depths():
    light = rect(0, 0, 800, 480, radial(WHITE, GLIMMER, "#4fb4e8", centre=(400, 250), radius=230, absolute=True))
    heart = faded(crystals(400, 328, 138, "#a5e6ff") + crystals(312, 326, 72, "#d0a8ff", -10)
                  + crystals(492, 326, 80, "#ffb0e0", 10), 0.6)
    far = _vault(205, 170, "#4a9fe0") + _vault(262, 212, "#3f6cc8")
    shore = faded(crystals(232, 328, 66, AQUAMARINE, 8, 0.7) + crystals(574, 328, 74, ROSE, -8, 0.7), 0.9)
    return light + place(rays(330, 16, WHITE, 0.4), 400, 262) + heart + far + shore + _vault(330, 262, "#363d98")


def _lake(depths):
    chance = Random(2)
    mirror = faded(blurred(place(depths, 0, 2 * WATERLINE, (1, -1)), 2), 0.6)
    ripples = (ellipse(chance.gauss(400, 150), chance.uniform(WATERLINE + 2, 400), chance.uniform(8, 30), 0.8,
                       "#d8ffff", opacity=chance.uniform(0.25, 0.7)) for _ in range(70))
    water = rect(0, WATERLINE, 800, 120, linear("#39b6e0", "#232a80"))
    return clipped(group(water, mirror, ripples), water)


def _walls():
    dark, pale = darker(CAVE_ROCK, 0.25), lighter(CAVE_ROCK, 0.05)
    side = (
        ([(-30, 130), (20, 96), (84, 120), (104, 196), (70, 268), (-30, 280)], dark),
        ([(-30, 250), (40, 224), (92, 262), (108, 350), (70, 410), (-30, 410)], pale),
        ([(220, -30), (420, -30), (410, 30), (340, 52), (250, 44)], dark),
        ([(90, -30), (270, -30), (262, 40), (204, 84), (110, 88)], CAVE_ROCK),
        ([(-30, -30), (130, -30), (146, 62), (98, 138), (20, 156), (-30, 130)], pale),
    )
    opposite = [([(800 - x, y + index % 3 * 7 - 6) for index, (x, y) in enumerate(reversed(corners))], colour)
                for corners, colour in side]
    growths = (crystals(84, 262, 62, ROSE, 38, 0.6) + crystals(716, 256, 66, EMERALD, -36, 0.6)
               + crystals(44, 150, 40, AQUAMARINE, 160, 0.6) + crystals(764, 150, 40, TOPAZ, 200, 0.6))
    return cliff([*side, *opposite], CAVE_LIGHT) + growths


def _ledge():
    chance = Random(4)
    brink = [(x, 392 - abs(x - 400) * 0.055 + chance.uniform(-4, 4)) for x in range(-20, 840, 34)]
    ground = through([*brink, (830, 490), (-20, 490)])
    grit = (ellipse(chance.uniform(0, 800), chance.uniform(385, 480), size * 2.6, size * 0.7,
                    chance.choice(("#7a68b4", "#211844")), opacity=0.5)
            for size in (chance.uniform(1, 4) for _ in range(110)))
    pools = "".join(place(glow(0, 0, 150, colour, 0.42), x, 425, (1, 0.36))
                    for x, colour in ((175, "#ffb84a"), (630, "#ffb84a"), (400, GLIMMER)))
    near, far = ([(x, y - (x - 400) ** 2 * 0.00006) for x in range(-20 + shift, 860, 20)]
                 for y, shift in ((226 * 2, -4), (434, 0)))
    rails = works.track([(x / 1.7, y / 1.7) for x, y in far], [(x / 1.7, y / 1.7) for x, y in near],
                        range(0, len(far), 2))
    return (path(ground, linear("#584890", "#251a4c"), stroke=CAVE_LIGHT.edge, stroke_width=2)
            + clipped(group(grit, pools, place(line(brink, "#a9c4ff", 2.4, opacity=0.7), 0, 2)), ground)
            + shadowed(place(rails, scale=1.7), (0, 3), 2, 0.5))


def _lamp(x, y):
    chain = line([(x, 60), (x, y - 50)], INK, 3.4) + line([(x, 60), (x, y - 50)], "#b79a6a", 1.8,
                                                          stroke_dasharray="3 4")
    return glow(x, y - 20, 80, "#ffb84a", 0.4) + chain + place(works.lantern(), x, y, 1.6)


def _foreground():
    finds = (gem(x, y, radius, colour, cut, angle=angle) for x, y, radius, colour, cut, angle in (
        (282, 414, 10, EMERALD, "emerald", 60), (302, 419, 6, GOLD, "hexagon", 0),
        (520, 414, 9, SAPPHIRE, "trillion", 14), (500, 419, 6, RUBY, "round", 0)))
    stones = (stone(x, y, size, CAVE_ROCK, CAVE_LIGHT) for x, y, size in (
        (20, 492, 46), (92, 490, 26), (782, 494, 48), (712, 492, 24), (252, 390, 10), (556, 392, 12)))
    return group(toadstool(236, 392, 18, AQUAMARINE), finds,
                 ground_shadow(176, 420, 76, 12, 0.7), haloed(figure(178, 319, 212), GLIMMER, 3, 0.35),
                 place(works.cart(), 628, 448, 2.3), crystals(42, 470, 130, AMETHYST, 10, 0.55),
                 crystals(768, 472, 122, AQUAMARINE, -10, 0.55), stones)


def _motes():
    chance = Random(11)
    return group(faded(sparkle(chance.uniform(60, 740), chance.uniform(30, 380), chance.uniform(1.5, 5.5),
                               chance.choice((WHITE, GLIMMER, "#ffe9a0"))), chance.uniform(0.5, 1))
                 for _ in range(70))


def crest(x, y, size):
    """A great gem over crossed pickaxes, filling a square of side `size` about x, y."""
    tool = pickaxe(0, 0, 96, angle=42)
    jewel = [(-0.56, -0.72), (0.56, -0.72), (1, -0.2), (0.5, 0.38), (0, 0.96), (-0.5, 0.38), (-1, -0.2)]
    return place(tool + place(tool, scale=(-1, 1)) + haloed(gem(0, 9, 28, AQUAMARINE, jewel), GLIMMER, 3, 0.7),
                 x, y, size / 100)


@picture("preloader_fon", (800, 480), sheet="scenes")
def title_scene():
    depths = _depths()
    vignette = rect(0, 0, 800, 480, radial((0.6, "#0c0820", 0), (1, "#0c0820", 0.55), radius=0.72))
    name = shadowed(crest(400, 54, 104) + game_name(400, 134, 590), (0, 6), 6, 0.6, "#0c0820")
    return group(depths, _lake(depths), _walls(), _ledge(), vignette, _motes(), _foreground(), name)


@picture("logo", (256, 256), sheet="scenes")
def logo():
    field = circle(0, 0, 108, radial("#6fdcf0", "#3f5cc4", "#261a58"), **ink(3))
    ring = circle(0, 0, 121, polished(GOLD), **ink(4)) + around(bolts((114.5, 0), radius=3), 12, 15)
    inside = (rays(120, 12, WHITE, 0.4) + crystals(-52, 100, 66, AMETHYST, -16) + crystals(52, 100, 66, ROSE, 16)
              + crystals(0, 116, 50, EMERALD))
    return place(shadowed(ring, (1, 2), 1.5) + field + clipped(inside, circle(0, 0, 106.5, WHITE))
                 + shadowed(crest(0, -6, 208), (2, 4), 3, 0.5) + sparkles([(0, -76, 13), (-74, 30, 8), (76, 26, 7)]),
                 128, 127)
