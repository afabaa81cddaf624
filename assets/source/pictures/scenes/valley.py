"""The sunny valley behind the game."""

from random import Random

from ..facets import gem
from ..palette import (AMETHYST, AQUAMARINE, EARTH, EMERALD, GOLD, GRASS, RUBY, SAPPHIRE, WHITE, WOOD, darker,
                       lighter, mix)
from ..registry import picture
from ..shapes import box, glow, rays, solid
from ..svg import (between, blurred, circle, clipped, ellipse, faded, group, line, linear, path, place,
                   polygon, rect, through)
from .plants import LEAF_INK, NEEDLES, bush, flower, oak, pine, toadstool, tuft
from .rocks import stone

HAZE = "#dff2f3"
SAND = "#e2bd7e"
PETALS = (WHITE, "#ffe04d", WHITE, "#ff9ec4", "#b7a6ff")


def cloud(x, y, width):
    billows = ("M-46,0 Q-56,-1 -53,-7 Q-50,-13 -41,-11 Q-40,-25 -25,-23 Q-20,-41 -2,-39 Q12,-38 15,-26 "
               "Q29,-31 34,-16 Q44,-18 47,-9 Q56,-8 54,-3 Q53,0 46,0Z")
    underside = path("M-56,-8 Q-46,-1 -36,-7 Q-24,1 -12,-9 Q4,0 17,-13 Q26,-4 36,-9 Q46,-3 56,-9 V2 H-56Z",
                     "#d3e7f8")
    return place(path(billows, WHITE) + clipped(underside, billows), x, y, width / 108)


def mountain(x, top, half_width, foot, colour, haze=HAZE):
    """A snowy peak at x, top whose foot is lost in haze."""
    chance, height = Random(x), foot - top

    def slope(reach, roughness):
        steps = (between((x, top), (x + reach, foot), index / 7) for index in range(1, 8))
        return [(u + (-1) ** index * chance.uniform(0.3, 1) * roughness, v)
                for index, (u, v) in enumerate(steps)]

    right, spine = slope(half_width, half_width * 0.05), slope(half_width * 0.1, half_width * 0.09)
    border = [*reversed(slope(-half_width, half_width * 0.05)), (x, top), *right]
    snow_line = [(x + half_width * step / 14, top + height * (0.24 + step % 2 * chance.uniform(0.05, 0.16)))
                 for step in range(-7, 8)]
    snow = polygon([(x - half_width, top), *snow_line, (x + half_width, top)], WHITE)
    gullies = (polygon([(u, v), (u - half_width * 0.36, v + height * 0.36),
                        (u - half_width * 0.14, v + height * 0.26)],
                       "#4a5fa8", opacity=0.14) for u, v in spine[1:5:2])
    shade = polygon([(x, top), *right, *reversed(spine)], "#4a5fa8", opacity=0.28)
    mist = polygon(border, linear((0.35, haze, 0), (1, haze, 0.9)))
    return polygon(border, colour) + clipped(group(snow, gullies, shade), through(border)) + mist


def forest(start, end, height, colour):
    """A far row of firs between two points."""
    chance, count = Random(round(start[0] + height)), round((end[0] - start[0]) / height * 3)
    fir = "M0,-10 L2,-6.4 H1.1 L3,-3.2 H1.9 L4,0 V5 H-4 V0 L-1.9,-3.2 H-3 L-1.1,-6.4 H-2Z"
    return group(place(path(fir, mix(colour, HAZE, chance.uniform(0, 0.16))),
                       *between(start, end, index / count),
                       height / 10 * chance.uniform(0.65, 1.15)) for index in range(count + 1))


def hill(skyline, colour):
    """Grassland below path data that runs across the picture from left to right."""
    paint = linear((0, lighter(colour, 0.2)), (0.4, darker(colour, 0.1)))
    return path(f"{skyline} V480 H0Z", paint) + place(line(skyline, lighter(colour, 0.42), 2), 0, 1)


def birds(x, y):
    wings = line("M-6,-1 Q-3,-4 0,0 Q3,-4 6,-2", "#4c6c94", 1.2)
    return place(wings + place(wings, 17, -8, 0.8, -10) + place(wings, 27, 4, 0.65, 8), x, y)


def _sky():
    air = rect(0, 0, 800, 280, linear((0, "#93d3f7"), (0.4, "#c3e9fb"), (0.8, "#f6f8e2")))
    sun = (place(rays(420, 14, WHITE, 0.2), 42, 44) + glow(42, 44, 110, "#fffbd6", 0.95)
           + circle(42, 44, 28, "#fff7c0", opacity=0.7) + circle(42, 44, 22, "#fffdf0"))
    far = faded(cloud(400, 150, 170) + cloud(690, 165, 190) + cloud(110, 160, 190), 0.6)
    near = (cloud(338, 58, 92) + cloud(752, 82, 118) + cloud(196, 84, 120) + cloud(14, 116, 84)
            + cloud(566, 88, 48))
    return air + sun + far + near + birds(424, 66)


def _distance():
    far_peaks = (mountain(x, top, 130, 250, "#bdd2ec")
                 for x, top in ((130, 142), (400, 136), (640, 150), (810, 138)))
    peaks = (mountain(x, top, half_width, 256, "#9db5de")
             for x, top, half_width in ((34, 128, 125), (300, 122, 135), (530, 140, 140), (728, 116, 140)))
    woods = forest((0, 232), (400, 240), 20, "#79b9a6") + forest((400, 240), (800, 224), 20, "#79b9a6")
    return group(far_peaks, peaks, woods, hill("M0,228 Q110,214 230,234 T520,236 T800,220", "#9ed077"),
                 forest((0, 246), (210, 256), 27, "#55a57c"), forest((620, 254), (800, 240), 27, "#55a57c"),
                 hill("M0,246 Q120,236 260,250 T560,250 T800,240", "#82c450"))


def _clearing():
    """The trodden yard in front of the mine, and the track that leaves it."""
    yard = ("M-9,322 Q120,326 220,304 Q280,292 284,274 Q290,260 380,262 H640 "
            "Q716,264 724,288 Q730,312 809,318 V350 Q730,346 690,358 Q640,372 480,370 Q330,372 250,356 "
            "Q150,346 -9,358Z")
    chance = Random(3)
    grit = (ellipse(chance.uniform(0, 800), chance.uniform(270, 372), size * 1.9, size * 0.7,
                    chance.choice((darker(SAND, 0.16), lighter(SAND, 0.4))))
            for size in (chance.uniform(0.7, 2.4) for _ in range(240)))
    ruts = line("M0,334 Q140,336 240,320 T400,306 M0,346 Q150,342 250,336 T420,330 M640,318 Q720,334 800,332",
                darker(SAND, 0.12), 2.4, stroke_dasharray="46 9 18 12")
    bank = place(line(yard, darker(SAND, 0.22), 5, opacity=0.55), 0, 1)
    return (line(yard, darker(GRASS, 0.14), 4) + path(yard, linear(lighter(SAND, 0.14), darker(SAND, 0.08)))
            + clipped(group(ruts, grit, bank), yard))


def _meadow():
    chance = Random(8)
    spots = [(chance.uniform(0, 800), chance.uniform(256, 372)) for _ in range(190)]
    return group(flower(x, y, chance.choice(PETALS), y / 380) if index % 3 == 0 else tuft(x, y, y / 48)
                 for index, (x, y) in enumerate(spots))


def _fence(x, y, posts, slope):
    length = 22 * (posts - 1)
    bars = (box(-7, level, length + 14, 4, lighter(WOOD, 0.12), 1, 1) for level in (-19, -10))
    stakes = (solid(f"M{22 * index - 3},0 v-22 l3,-4 l3,4 v22Z", lighter(WOOD, 0.2), 1.1)
              for index in range(posts))
    return place(group(bars, stakes), x, y, angle=slope)


def _trees():
    far = mix(NEEDLES, HAZE, 0.16)
    left = (pine(68, 270, 70, far), pine(246, 272, 66, far), pine(212, 282, 88), oak(134, 288, 96),
            pine(22, 296, 122), _fence(6, 318, 5, -1), bush(74, 296, 40, berries=RUBY), bush(178, 300, 36))
    right = (pine(716, 262, 58, far), pine(796, 274, 92, far), pine(754, 290, 116),
             bush(786, 304, 46, berries=GOLD), toadstool(742, 303, 12), toadstool(751, 306, 8))
    return group(left, right)


def _verge():
    stones = (stone(x, y, size) for x, y, size in (
        (34, 366, 11), (50, 369, 5), (764, 364, 13), (744, 368, 6),
        (372, 338, 3), (622, 340, 4), (631, 344, 2.5), (160, 336, 3)))
    tufts = (tuft(x, y, 11) for x, y in ((20, 368), (66, 358), (782, 367), (716, 356), (280, 290), (726, 298),
                                         (378, 371), (606, 371), (250, 358), (120, 326)))
    return group(stones, tufts)


def _underground():
    chance = Random(5)
    strata = (path(f"M0,{y} q70,-9 140,0 t150,2 t170,-3 t160,2 t180,-2 V480 H0Z", darker(EARTH, shade))
              for y, shade in ((404, 0.16), (432, 0.3), (460, 0.44)))
    stones = (ellipse(chance.uniform(0, 800), chance.uniform(388, 480), size * 1.5, size, lighter(EARTH, 0.1),
                      opacity=0.4) for size in (chance.uniform(1, 3.6) for _ in range(150)))
    gems = (gem(x, y, 7, colour, cut, outline=1, angle=x) for x, y, colour, cut in (
        (26, 416, RUBY, "hexagon"), (58, 456, AQUAMARINE, "pear"), (742, 452, AMETHYST, "trillion"),
        (774, 410, EMERALD, "emerald"), (782, 464, SAPPHIRE, "hexagon")))
    hem = "M-4,370 " + " ".join(f"q{width / 2:.1f},{chance.uniform(7, 14):.1f} {width:.1f},0"
                                for width in (chance.uniform(9, 19) for _ in range(62)))
    overhang = (blurred(place(line(hem, "#1d1008", 7, opacity=0.6), 0, 4), 1.5)
                + path(hem + " v-1 H-4Z", darker(GRASS, 0.08)) + line(hem, LEAF_INK, 1.3))
    return group(rect(0, 370, 800, 110, EARTH), strata, stones, faded(group(gems), 0.8),
                 clipped(overhang, rect(0, 369, 800, 40, WHITE)))


@picture("fon_main", (800, 480), sheet="scenes")
def valley():
    return _sky() + _distance() + _meadow() + _clearing() + _trees() + _underground() + _verge()
