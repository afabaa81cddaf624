"""Trees, bushes, turf and flowers. Each stands with its foot at x, y."""

from random import Random

from ..palette import DARK_WOOD, GOLD, GRASS, RED, WHITE, darker, lighter, mix
from ..shapes import ground_shadow, ink, lit, solid
from ..svg import around, between, circle, clipped, group, line, linear, path, place, rect

NEEDLES = "#2f9158"
LEAVES = "#58ad3c"
LEAF_INK = "#23451f"


def pine(x, y, height, colour=NEEDLES):
    bough = "M0,-40 Q-10,-16 -30,-2 Q-23,2 -17,-1 Q-13,6 -6,2 Q0,8 6,2 Q13,6 17,-1 Q23,2 30,-2 Q10,-16 0,-40Z"
    shade = path("M0,-40 Q6,-14 3,-8 L9,-9 L6,10 H34 V-40Z", darker(colour, 0.32), opacity=0.8)
    light = line("M-3,-27 Q-10,-13 -22,-4", lighter(colour, 0.42), 2.4)
    paint = linear((0.3, darker(colour, 0.28)), (0.9, lighter(colour, 0.14)))
    width = min(2.6, 130 / height)
    tiers = (place(path(bough, paint) + clipped(shade + light, bough)
                   + path(bough, stroke=LEAF_INK, stroke_width=width / scale), 0, level, scale)
             for level, scale in ((-16, 1), (-36, 0.84), (-55, 0.66), (-73, 0.5)))
    trunk = rect(-4.5, -18, 9, 19, lit(mix(DARK_WOOD, colour, 0.15)), 2, stroke=LEAF_INK, stroke_width=width)
    return place(group(ground_shadow(8, 0, 34, 7, 0.25), trunk, tiers), x, y, height / 93)


def _foliage(clumps, colour):
    """Round clumps of leaves as (x, y, radius) under one outline."""
    border = (circle(x, y, radius + 1.3, LEAF_INK) for x, y, radius in clumps)
    leaves = (circle(x, y, radius, darker(colour, 0.26))
              + circle(x - radius * 0.1, y - radius * 0.15, radius * 0.8, lit(colour, 0.2))
              + place(line("M-5,0 q1,-3 4,-2 q1,-3 4,-2", lighter(colour, 0.55), 1.3), x - radius * 0.2,
                      y - radius * 0.25, radius / 11)
              for x, y, radius in clumps)
    return group(border, leaves)


def bush(x, y, width, colour=LEAVES, berries=None):
    leaves = _foliage(((-2, -15, 11), (10, -11, 9), (-13, -8, 8), (16, -5, 6), (1, -6, 8)), colour)
    fruit = (circle(u, v, 1.7, berries, **ink(0.5))
             for u, v in ((-12, -9), (-4, -18), (3, -8), (11, -13), (16, -5)) if berries)
    return place(group(ground_shadow(4, 1, 27, 5, 0.3), leaves, fruit), x, y, width / 44)


def oak(x, y, height, colour=LEAVES):
    trunk = solid("M-10,0 Q-4,-8 -5,-28 L-15,-44 L-9,-46 L0,-35 L8,-48 L14,-45 L6,-27 Q5,-8 11,0Z",
                  "#8d5c33", 1.3)
    crown = _foliage(((0, -82, 18), (-20, -71, 17), (21, -72, 17), (-30, -54, 14), (31, -54, 14),
                      (-1, -64, 17), (-14, -50, 13), (15, -51, 13)), colour)
    return place(ground_shadow(10, 0, 40, 8, 0.25) + trunk + crown, x, y, height / 100)


def tuft(x, y, height, colour=GRASS):
    blades = "M-5,0 Q-5,-4 -8,-7 Q-4,-6 -2,-3 Q-2,-8 0,-11 Q2,-7 2,-3 Q4,-7 8,-8 Q5,-4 5,0"
    paint = linear(lighter(colour, 0.3), colour)
    return place(path(blades, paint, stroke=darker(colour, 0.45), stroke_width=0.9), x, y, height / 11)


def flower(x, y, colour=WHITE, size=1):
    bloom = around(circle(0, -2, 1.5, colour), 5) + circle(0, 0, 1.2, darker(GOLD, 0.08))
    stalk = line("M0,0 q1,-3 0,-6 M0,-1 l2.5,-2", darker(GRASS, 0.4), 0.9)
    return place(stalk + place(bloom, 0, -7), x, y, size)


def toadstool(x, y, height, colour=RED):
    stem = solid("M-2,-6 L-2.8,0 Q0,1 2.8,0 L2,-6Z", "#f6ead0", 0.8)
    spots = circle(-3, -8, 1.2, WHITE) + circle(1.5, -10, 1, WHITE) + circle(4, -7, 0.9, WHITE)
    return place(stem + solid("M-7,-5.5 Q-6,-12 0,-12 Q6,-12 7,-5.5 Q0,-3.5 -7,-5.5Z", colour, 0.9) + spots,
                 x, y, height / 12)


def turf(ridge, depth=9, colour=GRASS):
    """A cap of grass that lies on a ridge, listed from left to right, and drips over its edge."""
    chance = Random(round(ridge[0][0]))
    (left, _), (right, _) = ends = ridge[0], ridge[-1]
    count = max(2, round((right - left) / 9))
    hem = [between(ends[1], ends[0], index / count) for index in range(count + 1)]
    drips = "".join(f"C{x0:.1f},{y0 + drop:.1f} {x1:.1f},{y1 + drop:.1f} {x1:.1f},{y1:.1f}"
                    for (x0, y0), (x1, y1) in zip(hem, hem[1:])
                    for drop in [depth * chance.uniform(0.5, 1.3)])
    top = "M" + " L".join(f"{x},{y}" for x, y in ridge)
    return (place(path(top + drips, "#2c1f38", opacity=0.25), 1, 2.5)
            + path(top + drips + "Z", linear(lighter(colour, 0.34), colour, darker(colour, 0.16)),
                   stroke=LEAF_INK, stroke_width=1.3)
            + place(line(ridge[:-1], lighter(colour, 0.62), 1.4, opacity=0.8), 1.6, 2.2))
