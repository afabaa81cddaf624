"""The 54 gems: ores, polished stones and crystals first, then cut jewels, then wonders.

Any six in a row differ in shape and in colour, because a pickaxe finds six neighbouring kinds.
"""

from functools import partial

from ..facets import CUTS, brilliant, pointed, regular, stepped, symmetric
from ..palette import (AMETHYST, AQUAMARINE, DIAMOND, EMERALD, GOLD, INK, PARCHMENT, RUBY, SAPPHIRE, SILVER,
                       SLATE, STONE, TOPAZ, WHITE, darker, mix, rainbow)
from ..registry import add, picture
from ..shapes import (contoured, domed, glow, haloed, ink, lit, polished, question_mark, shadowed, sparkle,
                      sparkles, star_points)
from ..svg import (around, blurred, circle, clipped, ellipse, group, line, linear, mirrored, path, place,
                   polar, polygon, rounded, through)
from .minerals import (CUBE, DODECAHEDRON, OCTAHEDRON, THIN, bands, blob, cabochon, cluster, crystal, cut,
                       flecks, heap, opal_fire, oval, polyhedron, profile_brilliant, rock, scatter)

DROP = "M0,-21 C5,-12 16,-4 16,7 C16,25 -16,25 -16,7 C-16,-4 -5,-12 0,-21Z"
BAGUETTE = symmetric([(0.26, -1.12), (0.46, -0.92), (0.46, 0.92), (0.26, 1.12)])
KITE = symmetric([(0, -1.04), (0.5, -0.76), (0.8, -0.3), (0.42, 0.42), (0, 1.08)])


def coal():
    return heap("#454756", [(0, -3, 18), (-12, 11, 9), (12, 11, 10)]) + sparkle(-7, -10, 4)


def copper_ore():
    vein = "M-17,4 L-9,-1 L-2,2 L5,-4 L15,-3 M-2,2 L1,12"
    chunks = heap("#ff8438", [(-8, -5, 7.5), (10, 2, 6.5), (-3, 10, 4.6), (7, -12, 4.2)])
    return rock("#927c6c", 12, 22, 20) + line(vein, "#4fc0a0", 1.8) + chunks + sparkle(-10, -8, 4)


def quartz():
    return cluster("#dfe6f2", [(39, 17, -4, 16, 6), (20, 10, 5, 17, 42)]) + sparkle(-5, -9, 5)


def malachite():
    outline = "M-20,6 C-24,-6 -14,-12 -9,-11 C-6,-23 13,-21 14,-9 C25,-4 23,14 11,15 C4,22 -18,20 -20,6Z"
    greens = ["#0d7a48", "#4fdc96", "#0f8f55", "#8af0bc", "#0b6a40", "#37c880"]
    eyes = (place(bands(blob(size, size, size), greens, (-1, -1)), x, y)
            for x, y, size in ((3, -9, 17), (13, 7, 14), (-9, 6, 16)))
    return cabochon(outline, "#18a862", group(eyes), (-1, -13))


def pyrite():
    cubes = [(3, -5, 10, 32), (-11, 8, 6.6, 58), (10, 11, 5.8, 24)]
    return group(place(polyhedron(CUBE, "#ecc236", size, yaw, 26, 0.7), x, y)
                 for x, y, size, yaw in cubes) + sparkle(-3, -11, 5)


def turquoise():
    veins = "M-22,2 l9,-2 5,5 8,-3 4,-8 9,-2 3,-8 M0,2 l5,7 9,1 7,-5 M5,9 l-3,8 M-8,5 l-3,9 M4,-6 l-5,-9"
    pattern = line(veins, "#5a4630", 0.9) + flecks(2, 9, "#5a4630", 0.8)
    return place(cabochon(oval(21, 15), "#2fd0d4", pattern, (-8, -7)), angle=-14)


def jasper():
    stripes = (line(f"M-24,{y} q12,-9 24,-4 t24,-6", colour, width)
               for y, colour, width in ((4, "#f5b98a", 2.6), (10, "#7c1c16", 2), (16, "#f08a54", 3.4)))
    return cabochon(rounded([(-4, -23), (6, -22), (27, 17), (2, 20), (-27, 17)]), "#cc3a26", group(stripes),
                    (-4, -9))


def lapis_lazuli():
    slab = "M-16,-12 Q-15,-18 -9,-18 L12,-20 Q18,-20 18,-14 L20,11 Q20,17 14,17 L-14,20 Q-20,20 -20,14Z"
    calcite = blurred(line("M-22,12 l12,-7 8,2 10,-10 14,-3", "#b8d0ff", 2.6, opacity=0.7), 0.7)
    return cabochon(slab, "#2040d0", calcite + flecks(4, 24, "#ffdb5e", 1.25, 22), (-7, -12))


def amber():
    legs = mirrored(line("M0,-1 l4,-2 1,-3 M0,1 h5 l1,2 M0,3 l4,2 v3 M0,-5 l2,-3", "#6a2c08", 0.8))
    beetle = legs + ellipse(0, 2, 3, 4.4, "#6a2c08") + circle(0, -3.5, 2, "#6a2c08")
    pattern = glow(3, 11, 15, "#ffe66a", 1) + place(beetle, 1, 7, angle=28) + flecks(3, 7, "#ffe9a8", 0.8, 16)
    return cabochon(DROP, "#f79410", pattern, (-6, -3))


def rose_quartz():
    return crystal("#ff9fc4", 40, 19, -11, 13, 42, taper=1) + sparkle(-2, -7, 5.5)


def obsidian():
    fang = [(0.62, -1.02), (0.7, -0.3), (0.56, 0.36), (0.1, 0.86), (-0.5, 1), (-0.82, 0.56), (-0.6, -0.06),
            (-0.1, -0.62)]
    ripples = line("M-9,2 q5,0 6,6 M-6,-3 q8,1 8,10 M0,-9 q6,2 6,8", "#c8b4f0", 0.8, opacity=0.7)
    return place(cut("#4c3c74", fang, pointed, radius=19.5) + ripples, angle=-52)


def jade():
    ring = oval(20, 20) + "M-7,0 a7,7 0 1 0 14,0 a7,7 0 1 0 -14,0Z"
    carving = around(line("M-3.5,-12 c-1,-5 7,-6 7,-1.5 c0,2.5 -3.5,2.5 -3.5,.5", "#2f8f4a", 1), 7)
    return cabochon(ring, "#7fdc84", carving, (-10, -11))


def silver():
    lumps = [(7, -9, 12), (-10, 3, 12), (9, 8, 11), (-4, 14, 6.5)]
    return heap(darker(SILVER, 0.05), lumps) + sparkles([(2, -13, 6), (-13, 0, 4.5), (9, 5, 3.5)])


def tigers_eye():
    eye = ellipse(0, 0, 9, 22, "#f2a626") + ellipse(0, 0, 4.5, 20, "#ffe27a")
    pattern = blurred(eye, 1.6) + ellipse(0, 0, 1.8, 13, "#3a1a08")
    return place(cabochon("M-22,0 Q0,-29 22,0 Q0,29 -22,0Z", "#8f4c14", pattern, (-9, -5)), angle=-18)


def amethyst():
    points = [(26, 11, -6, 14, -36), (29, 11, 6, 14, 30), (36, 14, 0, 14, -3), (16, 9, -5, 17, -58),
              (17, 9, 4, 17, 50)]
    return cluster(AMETHYST, points) + sparkle(-3, -10, 5.5)


def agate():
    outline = blob(5, 22.5, 19.5, 11, 0.14)
    colours = ["#8a6a4c", "#e8f4ff", "#2f86e0", "#8fd0ff", "#1c56b4", WHITE, "#58b0f5", "#173c8c"]
    return cabochon(outline, "#5aa8f0", bands(outline, colours, (3, 2)), (-9, -9))


def moonstone():
    crescent = "M5,-20 A20.5,20.5 0 1 0 20,7 A15.5,15.5 0 0 1 5,-20Z"
    sheen = glow(-6, 10, 14, "#7cc0ff", 0.95) + glow(8, 15, 9, "#e2b4ff") + flecks(6, 10, WHITE, 0.8)
    return cabochon(crescent, "#e2eaff", sheen, (-11, -7)) + sparkle(-9, 6, 5)


def gold():
    ingot = [(x * (8.6 + y * 1.4), y * 4.6, z * (11 + y * 1.4)) for x, y, z in CUBE]
    bar = polyhedron(ingot, "#ffc414", 0.9, -24, 28, 0.72)
    return (group(place(bar, x, y) for x, y in ((-8, 5), (8, 8.5), (0, -3.5)))
            + sparkles([(-6, -10, 6.5), (16, 3, 4)]))


def watermelon_tourmaline():
    outline = through([(x * 21.5, -y * 21.5 - 2) for x, y in CUTS["trillion"]])
    colours = ["#128a44", "#52cc62", "#f2ffe0", "#ff8fb0", "#ff5c8c", "#f53a72", "#e82862"]
    return cabochon(outline, "#7ad08a", bands(outline, colours, (0, -3)), (-8, -12)) + sparkle(5, -5, 4)


def onyx():
    stripes = line("M-24,10 L10,-24", WHITE, 3.4) + line("M-22,17 L17,-22 M-8,22 L22,-8", "#d5d5e6", 1.2)
    square = symmetric([(0.68, -0.86), (0.86, -0.68), (0.86, 0.68), (0.68, 0.86)])
    return cut("#34323f", square, stepped) + clipped(group(stripes, opacity=0.8),
                                                     through([(x * 20, y * 20) for x, y in square]))


def geode():
    hollow = blob(4, 17, 15, 8, 0.16)
    points = (place(cut(mix("#8c2ce0", "#f8b0ff", share), "lozenge", pointed, share * 400, 4.6, glint=False),
                    x, y)
              for x, y, share in scatter(2, 30, 17))
    inside = path(hollow, "#5c1c94") + clipped(group(points) + glow(1, 1, 10, "#2a0850", 0.9), hollow)
    rim = line(hollow, INK, 3.6) + line(hollow, "#efe4ff", 2.4)
    return rock(STONE, 21, 21, 22) + place(inside + rim, -0.5, -1.5, angle=-20) + sparkle(4, 2, 5.5)


def azurite():
    spikes = around(crystal("#2348d8", 22, 8.5), 7, 8) + around(crystal("#3f8cff", 15, 8), 7, 34)
    return spikes + cut("#9fd4ff", "hexagon", radius=5)


def white_opal():
    fire = opal_fire(3, ["#ff8fc8", "#5fe6ff", "#ffe96a", "#7dffa8", "#b79bff"])
    return cabochon(oval(16, 21), "#f2f0fa", fire, (-5, -11)) + sparkle(6, 7, 5)


def bismuth():
    def hopper(x, y, size, hue):
        steps = (place(stepped([(u * size, v * size) for u, v in regular(4, 45)],
                               rainbow(hue + level * 0.17, 0.85), size, 0.62),
                       level * 0.5, level * 0.5, 1 - level * 0.24)
                 for level in range(4))
        return place(polygon(regular(4, 45, size, size), **ink(THIN * 2)) + group(steps), x, y)
    hoppers = hopper(7, -8, 14, 0.45) + hopper(-6, 2, 18, 0.8) + hopper(10, 11, 11, 0.08)
    return place(hoppers, angle=-10) + sparkle(-13, -6, 5)


def ammolite():
    def chamber(step):
        size = 0.93 ** step
        lobe = ellipse(0, 0, 9.5, 7.4, domed(rainbow(0.03 + step * 0.045, 0.85)), stroke=INK,
                       stroke_width=0.7)
        return place(lobe, *polar(15.5 * size, 40 - step * 29), size, 40 - step * 29)
    return place(group(chamber(step) for step in reversed(range(27))) + sparkle(4, -10, 5), -3.5, 1.5, 1.06)


def black_opal():
    shield = "M0,-20 Q9,-15 18,-16 C20,4 12,16 0,21 C-12,16 -20,4 -18,-16 Q-9,-15 0,-20Z"
    fire = opal_fire(8, ["#19f0a0", "#1f8cff", "#ff4a5e", "#19d8ff", "#9a4cff", "#ffc21f"])
    return cabochon(shield, "#171c48", place(fire + fire, scale=0.86), (-8, -9)) + sparkle(6, 4, 5)


def star_ruby():
    star = glow(0, 0, 11, "#ffd0e0") + polygon(star_points(6, 18, 1.9), WHITE, opacity=0.95)
    return cabochon(oval(20, 20), "#b80c3c", place(star, 0, 0, angle=14), (-10, -11))


def sea_spire():
    points = [(24, 9, -11, 12, -16), (30, 10, 10, 12, 13), (35, 12, -1, 12, -2), (15, 8, 5, 15, 16)]
    return (place(rock("#5d6480", 5, 20, 7), 0, 14) + cluster("#14dcc0", points)
            + sparkles([(-4, -11, 6), (13, -4, 3.5)]))


def alexandrite():
    outline = regular(5, width=1.06, height=1.06)
    halves = cut("#14b89a", outline) + clipped(cut("#b03ce0", outline), "M16,-26 L26,26 H-16Z")
    return place(halves, 0, 1.5)


def frost_flower():
    web = cut("#58b8f5", star_points(6, 0.86, 0.66), pointed, 30, glint=False)
    arm = cut("#c4eeff", "marquise", pointed, radius=9, at=(0, -13), glint=False)
    return web + around(arm, 6) + cut("#e6f8ff", "hexagon", radius=7.5)


def fire_opal():
    flame = ("M2,-22 C1,-13 11,-11 11,-3 Q15,-6 14,-11 C24,4 17,21 0,21 C-17,21 -22,5 -13,-9 Q-12,-4 -9,-2 "
             "C-11,-11 -5,-18 2,-22Z")
    tongues = bands(flame, ["#f0301c", "#ff7a1a", "#ffc22e", "#fff6b0"], (0, 15))
    return cabochon(flame, "#ff6a1a", tongues + flecks(5, 9, "#fff6b0", 0.8), None) + sparkle(-5, 2, 6)


def clover():
    leaf = cut("#2fd04e", "heart", radius=10.5, at=(0, -11), glint=False)
    return around(leaf, 4, 45) + cut(GOLD, "round", radius=4.5, glint=False) + sparkle(-11, -10, 6)


def thunderstone():
    left = [(-2, -22), (-15, 4), (-3, 4), (-8, 22)]
    ridge = [(5, -19), (-5, -1), (4, -1), (-8, 22)]
    right = [(13, -22), (5, -7), (16, -7), (-8, 22)]
    return (polygon([*left, *reversed(right)], lit("#ffb400"), **ink(THIN))
            + polygon([*left, *reversed(ridge)], linear("#fffbd0", "#ffe22e"))
            + polygon([left[0], ridge[0], right[0]], WHITE) + line(ridge, WHITE, 0.6) + sparkle(-4, -9, 6))


def void_shard():
    splinters = mirrored(cut("#b45cff", "lozenge", pointed, 18, 7, (15.5, 8), glint=False))
    core = glow(0, 0, 10, "#ff5cf0", 1) + ellipse(0, 0, 2, 7, WHITE)
    return splinters + cut("#35206e", regular(4, width=0.7, height=1.08), stepped, glint=False) + core


def dragon_egg():
    egg = "M0,-21 C10,-21 17,-4 17,6 C17,26 -17,26 -17,6 C-17,-4 -10,-21 0,-21Z"
    scale = path("M-4.5,-4 V1 Q-4,5 0,7.5 Q4,5 4.5,1 V-4Z", linear("#8c0a24", "#ff4a3c"), stroke="#ffd257",
                 stroke_width=0.9)
    scales = (place(scale, column * 9 + row % 2 * 4.5, 19 - row * 6.5)
              for row in range(7)
              for column in range(-2, 3))
    return cabochon(egg, "#e02838", group(scales), (-6, -11)) + sparkle(7, 4, 5)


def lotus():
    petals = (cut(colour, "marquise", pointed, side * angle, size, polar(size, side * angle - 90, (0, 12)),
                  False)
              for colour, angle, size in (("#e83c9c", 74, 10.8), ("#ff6cbc", 38, 14))
              for side in (-1, 1))
    leaves = mirrored(cut("#24c890", "marquise", pointed, 100, 8, (8, 16), glint=False))
    return leaves + group(petals) + cut("#ffb0dc", "marquise", radius=16.5, at=(0, -3))


def sunstone():
    flares = (around(cut("#ff7a14", "lozenge", pointed, radius=6, at=(0, -13.5), glint=False), 8, 22.5)
              + around(cut("#ffc81e", "lozenge", pointed, radius=7.5, at=(0, -14.5), glint=False), 8))
    return flares + cut("#ff8a14", "round", radius=12.5) + glow(0, 0, 9, "#fffbd0")


def galaxy():
    arm = line("M0,0 C5,-4 10,2 6,8 C3,12 -5,13 -11,9", "#ff8cf0", 3)
    stars = blurred(around(arm, 2), 0.9) + glow(0, 0, 8, WHITE, 1) + flecks(7, 22, WHITE, 0.6, 16)
    ring = [line(arc, INK, 4) + line(arc, "#ffd85e", 2.6)
            for arc in ("M-22,0 A22,7 0 0 1 22,0", "M-22,0 A22,7 0 0 0 22,0")]
    return place(ring[0] + cabochon(oval(16.5, 16.5), "#3a28b8", place(stars, 0, -2), (-4, -11)) + ring[1],
                 angle=-26)


def fallen_star():
    return (place(cut("#22b4f0", star_points(5, 0.86, 0.5), pointed, 36, glint=False)
                  + cut("#9ff4ff", star_points(5, 1.1, 0.5), pointed, glint=False), 0, 1.5)
            + sparkles([(0, 1, 8), (-15, -14, 4.5), (17, 12, 3.5)]))


def heart_of_the_deep():
    crown = path("M-10,-8 L-13,-19 L-6,-14.5 L0,-22 L6,-14.5 L13,-19 L10,-8Z", polished(GOLD), **ink(THIN))
    jewel = profile_brilliant(["#ff4fa8", "#ffcf2e", "#2fe6b0", "#5a7cff"])
    return (crown + place(jewel, 0, 4.5, (1.02, 0.88))
            + cut(RUBY, "lozenge", pointed, 0, 3.4, (0, -13.5), False)
            + sparkles([(14, 9, 5), (-15, 12, 3.5)]))


GEMS = [
    coal, copper_ore, quartz, malachite, pyrite, turquoise,
    jasper, lapis_lazuli, amber, rose_quartz, obsidian, jade,
    silver, tigers_eye, amethyst, agate,
    lambda: cut("#ffd92a", "hexagon"),  # Citrine
    lambda: polyhedron(DODECAHEDRON, "#b81430", 12.2, 14, 22, 0.62) + sparkle(-7, -8, 6),  # Garnet
    lambda: cut("#96dc1e", "pear"),  # Peridot
    moonstone,
    lambda: polyhedron(OCTAHEDRON, "#7f62f0", 20, 24, 16, 0.6) + sparkle(-5, -6, 6.5),  # Fluorite
    lambda: cut(AQUAMARINE, BAGUETTE, stepped, angle=36),
    gold, watermelon_tourmaline, onyx, geode,
    azurite,
    lambda: cut(TOPAZ, "cushion"),
    white_opal,
    lambda: cut(EMERALD, "emerald", radius=21.5),
    lambda: cut("#f5309c", "trillion", radius=21.5, at=(0, 1)),  # Spinel
    bismuth,
    lambda: cut(SAPPHIRE, regular(12)),
    ammolite,
    lambda: cut(RUBY, regular(8, 22.5, 1.12, 0.86), brilliant),
    lambda: profile_brilliant([darker(DIAMOND, 0.04)]),
    black_opal,
    lambda: cut("#ffdc1e", KITE),  # Heliodor
    lambda: cut("#6a44f0", "marquise", angle=32, radius=23),  # Tanzanite
    sea_spire, star_ruby,
    lambda: cut("#ff86c4", "heart", radius=21),  # Pink diamond
    alexandrite, frost_flower, fire_opal, clover, thunderstone, void_shard,
    dragon_egg, lotus, sunstone, galaxy, fallen_star, heart_of_the_deep,
]

# The rarest kinds shine by themselves.
AURAS = {44: "#7fd4ff", 45: "#ff7a1a", 46: "#6cf05a", 47: "#ffe22e", 48: "#c04cff", 49: "#ff5a3c",
         50: "#ff7cd0", 51: "#ffc81e", 52: "#8c6cff", 53: "#4fe0ff", 54: "#fff08a"}


def gem_picture(kind, size):
    middle = size / 2 - 0.2
    stone = contoured(place(GEMS[kind - 1](), middle, middle, (size - 1.5) / 50.5), 0.55 + size / 90)
    if kind in AURAS:
        return haloed(stone, AURAS[kind], size / 42)
    # The pale rim lifts dark stones off slate cards, and vanishes on parchment.
    return shadowed(contoured(stone, 0.5, PARCHMENT, 0.35), (size / 70, size / 48), size / 80)


for number in range(1, len(GEMS) + 1):
    add(f"res{number}", (50, 50), partial(gem_picture, number, 50), "gems")
    add(f"res{number}_30", (30, 30), partial(gem_picture, number, 30), "gems_small", (PARCHMENT, SLATE))


@picture("vopros_30", (30, 30), "gems_small", (PARCHMENT, SLATE))
def unknown_gem():
    stone = contoured(cut("#7d7890", "octagon", stepped, radius=13, at=(15, 14.6), glint=False), 0.9)
    return shadowed(stone, (0.4, 0.6), 0.4) + question_mark(15, 14.6, 16, outline=0.9)
