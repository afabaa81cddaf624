"""Small objects that several icons and buttons share. Each fills about a square of side `size` round x, y."""

from ..facets import gem
from ..palette import (AMETHYST, BLUE, EMERALD, GOLD, GREEN, INK, IRON, RED, RUBY, SAPPHIRE, SKY, STEEL,
                       WHITE, WOOD, darker, lighter)
from ..shapes import (OUTLINE, ball, bevelled, box, cord, domed, glow, highlight, ink, lit, polished, solid,
                      sparkles, star_points)
from ..svg import (around, circle, clipped, ellipse, group, line, linear, mirrored, path, place, polygon,
                   radial, rect)

UP_ARROW = "M0,-14 L13,0 H6 V13 H-6 V0 H-13Z"
FLAME = "#ff6a1e"
CREST = "#fff07a"


def up_arrow(x, y, size, colour=lighter(GREEN, 0.28)):
    scale = size / 28
    return place(bevelled(UP_ARROW, colour, OUTLINE / scale), x, y, scale)


def plus(x, y, radius, colour):
    arms = f"M{x - radius},{y} h{2 * radius} M{x},{y - radius} v{2 * radius}"
    return cord(arms, colour, radius * 0.62, 1.3)


def starburst(x, y, size):
    flash = polygon(star_points(9, 24, 14), radial((0.45, FLAME), (1, RED)), **ink(70 / size))
    core = polygon(star_points(9, 16, 9), radial((0.2, WHITE), (0.55, CREST), (1, GOLD)))
    return place(flash + core, x, y, size / 50, 8)


def dollar_sign(x, y, height, colour):
    sign = "M5,-5 C4,-9 -5,-9 -5,-4 C-5,1 5,-1 5,4 C5,9 -4,9 -5,5 M0,-11 V-8 M0,8 V11"
    return place(line(sign, colour, 3.2), x, y, height / 24)


def coin(x, y, size):
    parts = group(
        circle(0, 0, 23, polished(GOLD), **ink(75 / size)),
        circle(0, 0, 17, linear(darker(GOLD, 0.08), lighter(GOLD, 0.4)), stroke=darker(GOLD, 0.35),
               stroke_width=1.6),
        dollar_sign(0.8, 1.2, 27, lighter(GOLD, 0.85)), dollar_sign(0, 0, 27, darker(GOLD, 0.45)),
        line("M-19,-6 A20,20 0 0 1 -6,-19", WHITE, 2, opacity=0.9))
    return place(parts, x, y, size / 50)


def coin_stack(x, y, count):
    """Coins 22 wide, the lowest at y."""
    def lying_coin(level):
        edge = path("M-11,-4 V0 A11,4 0 0 0 11,0 V-4Z", polished(darker(GOLD, 0.08)), **ink(1.2))
        top = ellipse(0, -4, 11, 4, lighter(GOLD, 0.4), **ink(1.2))
        stamp = ellipse(0, -4, 6.5, 2, stroke=darker(GOLD, 0.2), stroke_width=0.9)
        return place(edge + top + stamp, x + (level % 3 - 1) * 0.9, y - 4.4 * level)
    return group(map(lying_coin, range(count)))


def clock_face(x, y, radius, rim=GOLD):
    parts = group(
        circle(0, 0, 20, polished(rim), **ink(28 / radius)),
        circle(0, 0, 15.5, radial((0.6, WHITE), (1, lighter(STEEL, 0.4))), **ink(1.1)),
        path("M0,0 V-14.8 A14.8,14.8 0 0 1 12.8,7.4Z", lighter(GREEN, 0.3), opacity=0.55),
        around(line("M0,-13.4 v2", INK, 1.4), 4), around(circle(0, -12.8, 0.6, INK), 12),
        line("M0,-9 V0", INK, 2.4), line("M0,0 L9,5.2", RED, 2), circle(0, 0, 2.2, INK))
    return place(parts, x, y, radius / 20)


def gift(x, y, size):
    loop = solid("M0,-10 C-4,-26 -20,-24 -16,-14 Q-14,-9 0,-10Z", GOLD) + line(
        "M-3,-11 Q-8,-17 -11,-16", darker(GOLD, 0.45), 1.6)
    parts = group(
        box(-16, -3, 32, 24, RUBY), rect(-15, 0, 30, 3.4, INK, opacity=0.3), box(-4, -3, 8, 24, GOLD, 0, 1.2),
        mirrored(loop), box(-19, -10, 38, 10, lighter(RUBY, 0.12)), box(-5, -10, 10, 10, GOLD, 0, 1.2),
        line("M-16,-7 h7", WHITE, 1.4, opacity=0.7), ball(0, -12, 3.8, GOLD, 1.3))
    return place(parts, x, y, size / 50)


def cart(x, y, size):
    load = group(gem(u, v, 7.5, colour, cut, outline=1, glint=False) for u, v, colour, cut in (
        (0, -14, RUBY, "round"), (-11, -10, EMERALD, "hexagon"), (10, -9, SAPPHIRE, "octagon")))
    wheels = mirrored(circle(-10, 17, 5.6, domed(darker(IRON, 0.3)), **ink()) + circle(-10, 17, 1.8, STEEL))
    rivets = mirrored(circle(-14, 2, 1, WHITE) + circle(-5, 2, 1, WHITE))
    body = bevelled("M-20,-4 H20 L16,15 H-16Z", IRON) + rivets + box(-23, -8, 46, 6, STEEL)
    return place(load + body + wheels, x, y, size / 50)


def flask(x, y, size, colour, angle=0):
    """A round, open flask whose liquid stays level however it is tilted."""
    glass = "M-4.5,-19 V-7.4 A15,15 0 1 0 4.5,-7.4 V-19Z"
    bubbles = (circle(u, v, r, WHITE, opacity=0.7) for u, v, r in ((5, 5, 2), (-2, 9, 1.3), (8, 0, 1)))
    liquid = group(circle(0, 0, 30, radial((0, lighter(colour, 0.6)), (0.3, colour), (0.6, darker(colour)))),
                   rect(-30, -30, 60, 25, lighter(SKY, 0.5)), ellipse(0, -5, 15, 2.2, lighter(colour, 0.55)),
                   bubbles)
    outline = min(2.4, 110 / size)
    parts = group(
        path(glass, lighter(SKY, 0.5)), clipped(place(liquid, 0, 7, angle=-angle), glass),
        line("M-11,6 A11,11 0 0 1 -5,-3", WHITE, 2, opacity=0.9), path(glass, **ink(outline)),
        box(-7, -22, 14, 4.6, lighter(SKY, 0.3), 2.3, outline))
    return place(parts, x, y, size / 50, angle)


def potion(x, y, size):
    cork = box(-3.8, -26, 7.6, 7, WOOD, 1.6)
    stars = sparkles([(-18, -12, 4.6), (18, -7, 5.6), (15, -19, 3)], lighter(GOLD, 0.3))
    return place(glow(0, 6, 24, AMETHYST, 0.5) + cork + flask(0, 0, 50, "#c03ee8") + stars, x, y, size / 50)


def ringed_planet(x, y, size):
    bands = group(line(f"M-17,{level} Q0,{level + 5} 17,{level}", WHITE, width, opacity=0.25)
                  for level, width in ((-11, 2), (-5, 3.4), (8, 2.2)))
    outline = 85 / size + 0.2
    far, near = (cord(f"M-26,0 A26,7 0 0 {sweep} 26,0", GOLD, 3, outline) for sweep in (1, 0))
    joints = mirrored(line("M-24,-2.7 Q-28,0 -24,2.7", GOLD, 3))
    globe = group(circle(0, 0, 16, domed(lighter(BLUE, 0.15))), clipped(bands, circle(0, 0, 16)),
                  circle(0, 0, 16, **ink(outline)), highlight(-4, -10, 5, 2.4, -15))
    return place(far + globe + near + joints, x, y, size / 50, -18)


def factory(x, y, size):
    brick = "#cf5f3c"
    smoke = group(circle(u, v, r, WHITE, stroke=IRON, stroke_width=0.9)
                  for u, v, r in ((1, -20, 3.6), (-5, -19.4, 3.9), (-11, -18, 3)))
    chimney = solid("M-18,0 L-17,-13 H-10 L-9,0Z", brick) + box(-18.5, -15, 10, 4, STEEL, 1, 1.3)
    roof = "M-21,0 H-7 L7,-9 V0 L21,-9"
    hall = bevelled(f"{roof} V20 H-21Z", brick) + cord(roof, BLUE, 1.8, 1.1)
    windows = (rect(u, 5.5, 7, 7, lit(CREST), 1, **ink(1.1)) for u in (-2.5, 9))
    door = path("M-16,20 V10 Q-11.5,4 -7,10 V20Z", darker(WOOD, 0.45), **ink(1.1))
    return place(group(chimney, smoke, hall, windows, door, box(-23, 18.5, 46, 4, IRON, 1.5, 1.3)), x, y,
                 size / 50)
