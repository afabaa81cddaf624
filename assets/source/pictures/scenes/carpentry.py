"""Beams, bolts and wheels, of which the mine's works are built."""

import math

from ..palette import INK, IRON, STEEL, WOOD, darker, lighter
from ..shapes import ball, domed, ink, lit
from ..svg import around, between, circle, group, line, linear, path, place, polar, rect, through

TIMBER = "#c4863f"
PINEWOOD = "#e2ae66"  # Pale enough for the black figures that float over it.
ROPE = "#e9cb8a"


def beam(start, end, width, colour=TIMBER, outline=1.3):
    """A grained plank. Its lit side is on top when it runs rightwards, and on the left when it runs up."""
    length, half = math.dist(start, end), width / 2
    angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    paint = linear((0, lighter(colour, 0.4)), (0.3, colour), (1, darker(colour, 0.3)))
    grain = line(f"M{length * 0.08:.1f},{-half * 0.2:.1f} q{length * 0.2:.1f},-1 {length * 0.42:.1f},0 "
                 f"M{length * 0.4:.1f},{half * 0.42:.1f} q{length * 0.2:.1f},1 {length * 0.5:.1f},0",
                 darker(colour, 0.42), 0.7, opacity=0.7) if width > 4.5 else ""
    return place(rect(0, -half, length, width, paint, min(2, width / 4), **ink(outline)) + grain, *start,
                 angle=angle)


def bolts(*spots, radius=1.4):
    return group(circle(x, y, radius, domed(STEEL), **ink(radius * 0.45)) for x, y in spots)


def strap(x, y, width, height):
    """An iron band with a bolt at each end."""
    return (rect(x - width / 2, y - height / 2, width, height, lit(darker(IRON, 0.15)), 1, **ink(1))
            + bolts((x - width * 0.28, y), (x + width * 0.28, y), radius=1.1))


def barrel_paint(colour):
    """The paint of an upright cylinder."""
    return linear((0, colour), (0.25, lighter(colour, 0.55)), (0.55, colour), (1, darker(colour, 0.42)),
                  end=(1, 0))


def wheel(x, y, radius, colour, spokes=6):
    rim, spoke = radius * 0.2, [(0, 0), (radius * 0.85, 0)]
    rods = (around(line(spoke, paint, radius * 0.11 + extra), spokes, 15)
            for paint, extra in ((INK, 1.7), (colour, 0)))
    ring = (circle(0, 0, radius - rim / 2, stroke=INK, stroke_width=rim + 2.3)
            + circle(0, 0, radius - rim / 2, stroke=lit(colour, 0.42), stroke_width=rim))
    return place(group(rods) + ring + ball(0, 0, radius * 0.22, STEEL, 1), x, y)


def cog(x, y, radius, colour, teeth=12):
    pitch = 360 / teeth
    corners = [polar(radius * reach, pitch * (tooth + share))
               for tooth in range(teeth) for share, reach in ((0, 0.8), (0.14, 1), (0.44, 1), (0.58, 0.8))]
    holes = around(circle(radius * 0.45, 0, radius * 0.14, darker(colour, 0.7)), 5)
    return place(path(through(corners), lit(colour, 0.4), **ink(1.1))
                 + circle(0, 0, radius * 0.68, stroke=darker(colour, 0.3), stroke_width=0.7) + holes
                 + ball(0, 0, radius * 0.2, STEEL, 0.8), x, y)


def ladder(foot, top, width=11):
    count = round(math.dist(foot, top) / 9)
    rungs = (beam((x - width / 2, y), (x + width / 2, y), 2.4, lighter(WOOD, 0.3), 0.9)
             for x, y in (between(foot, top, (index + 0.6) / count) for index in range(count)))
    sides = (beam((foot[0] + side, foot[1]), (top[0] + side, top[1]), 3, lighter(WOOD, 0.25), 1)
             for side in (-width / 2, width / 2))
    return group(rungs, sides)


def rope(data, width=1.8):
    return (line(data, INK, width + 1.6) + line(data, ROPE, width)
            + line(data, darker(ROPE, 0.35), width, stroke_dasharray="0.8 2", stroke_linecap="butt"))
