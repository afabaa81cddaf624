"""The title scene, a crystal cavern, and the game's emblem."""

from random import Random

from ..facets import gem
from ..items.pickaxes import pickaxe
from ..miner import figure
from ..palette import (AMETHYST, AQUAMARINE, EMERALD, GOLD, INK, RUBY, SAPPHIRE, WHITE, darker, lighter,
                       mix)
from ..registry import picture
from ..shapes import ground_shadow, haloed, ink, polished, rays, shadowed, sparkle, sparkles
from ..svg import (around, blurred, circle, clipped, ellipse, faded, group, line, linear, mirrored, path,
                   place, polar, polygon, radial, rect, through)
from . import works
from .carpentry import bolts
from .lettering import game_name
from .plants import toadstool
from .rocks import CAVE_LIGHT, aura, cliff, crystals, nuggets, stone

GLIMMER = "#8df3f2"
ROSE = "#ff5fb8"
CAVE_ROCK = "#41357a"
WATERLINE = 322


def _spike(x, root, length, colour):
    """A stalactite; a negative length makes it a stalagmite."""
    half = abs(length) * 0.17 + 3
    shape = [(-half * 1.6, -length * 0.3), (-half * 0.8, length * 0.25), (-half * 0.5, length * 0.55),
             (0, length), (half * 0.4, length * 0.62), (half * 0.7, length * 0.3),
             (half * 1.6, -length * 0.3)]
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


def _island(x, height, colour, angle, rock):
    """Far crystals on a reef in the lake."""
    reef = path("M-.62,.02 L-.5,-.07 L-.34,-.05 L-.2,-.14 L0,-.1 L.16,-.15 L.34,-.06 L.48,-.08 L.62,.02Z",
                rock)
    return (crystals(x, WATERLINE, height, colour, angle, 0.6, distant=True)
            + place(reef, x, WATERLINE, height))


def _waterfall(x, width):
    chance = Random(x)
    sheet = rect(x - width / 2, 150, width, WATERLINE - 150, linear("#5cc4f2", "#d4fbff"), opacity=0.85)
    streaks = (line(f"M{x + chance.uniform(-0.42, 0.42) * width:.1f},{chance.uniform(150, 296):.1f} v24",
                    WHITE, 1.1, opacity=0.7) for _ in range(22))
    spray = (circle(x + step * width * 0.3, WATERLINE, 8 - abs(step) * 1.5, "#eaffff")
             for step in range(-3, 4))
    return group(sheet, streaks, aura(x, WATERLINE, 40, WHITE, 0.6), spray)


def _depths():
    light = rect(0, 0, 800, 480,
                 radial(WHITE, GLIMMER, "#4fb4e8", centre=(400, 250), radius=230, absolute=True))
    heart = (_island(308, 84, "#a98bff", -10, "#5aa6e6") + _island(490, 92, "#ff8fd8", 10, "#5aa6e6")
             + _island(400, 132, "#35c4f5", 0, "#4a9fe0"))
    far = _vault(205, 170, "#4a9fe0") + _waterfall(574, 24) + _vault(262, 212, "#3f6cc8")
    return group(light, place(rays(330, 16, WHITE, 0.4), 400, 262), faded(heart, 0.85), far,
                 _island(636, 58, "#b678ff", -8, "#363d98"), _vault(330, 262, "#363d98"))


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
    growths = crystals(92, 236, 58, ROSE, 58, 0.6) + crystals(706, 250, 66, EMERALD, -44, 0.6)
    roof = (_spike(x, y, length, "#2a2264") for x, y, length in (
        (122, 100, 84), (236, 52, 44), (290, 44, 30), (516, 44, 34), (572, 56, 40), (682, 100, 92)))
    veins = (place(nuggets(0, 0, angle, CAVE_ROCK), x, y, 1.5)
             for x, y, angle in ((186, 30, -14), (756, 300, -18)))
    studs = (aura(x, y, 26, colour, 0.5) + gem(x, y, 6.5, colour, cut, outline=1, angle=x)
             for x, y, colour, cut in ((104, 40, AQUAMARINE, "trillion"), (286, 20, ROSE, "hexagon"),
                                       (526, 18, EMERALD, "emerald")))
    return group(roof, growths, cliff([*side, *opposite], CAVE_LIGHT), veins, studs)


def _rails():
    def rail(level, shift):
        return [(x + shift * (x - 210) / 210, level) for x in range(-10, 450, 10)]
    track = works.track(rail(226, 0), rail(238, 9), range(0, 46, 2))
    return shadowed(place(track, scale=1.9), (0, 3), 2, 0.5)


def _ledge():
    chance = Random(4)
    brink = [(x, 392 - abs(x - 400) * 0.055 + chance.uniform(-4, 4)) for x in range(-20, 840, 34)]
    ground = through([*brink, (830, 490), (-20, 490)])
    grit = (ellipse(chance.uniform(0, 800), chance.uniform(385, 480), size * 2.6, size * 0.7,
                    chance.choice(("#7a68b4", "#211844")), opacity=0.5)
            for size in (chance.uniform(1, 4) for _ in range(110)))
    pools = "".join(place(aura(0, 0, 190, colour, 0.45), x, 425, (1, 0.36))
                    for x, colour in ((175, "#ffb84a"), (630, "#ffb84a"), (400, GLIMMER)))
    return (path(ground, linear("#584890", "#251a4c"), stroke=CAVE_LIGHT.edge, stroke_width=2)
            + clipped(group(grit, pools, place(line(brink, "#a9c4ff", 2.4, opacity=0.7), 0, 2)), ground))


def _lamp(x, y):
    chain = [(x, 0), (x, y - 52)]
    return (aura(x, y - 20, 130, "#ff9a3a", 0.5) + line(chain, INK, 3.4)
            + line(chain, "#c9a86e", 1.8, stroke_dasharray="3 4") + place(works.lantern(), x, y, 1.7))


def _foreground():
    finds = (gem(x, y, radius, colour, cut, angle=angle) for x, y, radius, colour, cut, angle in (
        (282, 414, 10, EMERALD, "emerald", 60), (302, 419, 6, GOLD, "hexagon", 0),
        (520, 414, 9, SAPPHIRE, "trillion", 14), (500, 419, 6, RUBY, "round", 0)))
    stones = (stone(x, y, size, CAVE_ROCK, CAVE_LIGHT) for x, y, size in (
        (20, 492, 46), (92, 490, 26), (782, 494, 48), (712, 492, 24), (252, 390, 10), (530, 392, 9)))
    return group(toadstool(546, 390, 20, AQUAMARINE), finds, crystals(36, 470, 126, AMETHYST, 8, 0.55),
                 crystals(770, 472, 118, AQUAMARINE, -8, 0.55), ground_shadow(180, 416, 66, 10, 0.7),
                 haloed(figure(181, 329, 184), GLIMMER, 3, 0.35), place(works.cart(), 628, 453, 2.25), stones)


def _motes():
    chance = Random(11)
    return group(faded(sparkle(chance.uniform(60, 740), chance.uniform(30, 380), chance.uniform(1.5, 5.5),
                               chance.choice((WHITE, GLIMMER, "#ffe9a0"))), chance.uniform(0.5, 1))
                 for _ in range(70))


def _great_gem(x, y, radius):
    profile = [(-0.56, -0.72), (0.56, -0.72), (1, -0.2), (0.5, 0.38), (0, 0.96), (-0.5, 0.38), (-1, -0.2)]
    return haloed(gem(x, y, radius, AQUAMARINE, profile, outline=1.4 + radius / 34), GLIMMER, radius / 9, 0.7)


def _heading():
    crest = mirrored(pickaxe(446, 58, 84, angle=52), 400) + _great_gem(400, 50, 38)
    return shadowed(crest + game_name(400, 136, 590), (0, 6), 6, 0.6, CAVE_LIGHT.dark)


@picture("preloader_fon", (800, 480), sheet="scenes")
def title_scene():
    depths = _depths()
    gloom = CAVE_LIGHT.dark
    vignette = rect(0, 0, 800, 480, radial((0.6, gloom, 0), (1, gloom, 0.55), radius=0.72))
    return group(depths, _lake(depths), _walls(), _ledge(), _rails(), vignette, _motes(), _lamp(50, 168),
                 _lamp(752, 190), _foreground(), _heading())


@picture("logo", (256, 256), sheet="scenes")
def logo():
    field = circle(0, 0, 108, radial("#8f7cf0", "#4a44b8", "#261a58"), **ink(3))
    ring = circle(0, 0, 121, polished(GOLD), **ink(4)) + around(bolts((114.5, 0), radius=3), 12, 15)
    inside = rays(130, 12, WHITE, 0.3) + crystals(-66, 90, 62, ROSE, 6) + crystals(68, 90, 62, EMERALD, -6)
    emblem = shadowed(pickaxe(6, -20, 168, angle=24) + _great_gem(-4, 32, 70), (2, 4), 3, 0.5)
    return place(group(shadowed(ring, (1, 2), 1.5), field, clipped(inside, circle(0, 0, 106.5, WHITE)),
                       emblem, sparkles([(-72, -40, 13), (-88, -10, 6), (74, -62, 7)])), 128, 127)
