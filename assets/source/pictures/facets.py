"""Cut stones. An outline is a clockwise list of corners about the origin, within a radius of about 1."""

import math

from .palette import WHITE, lighter, tone
from .shapes import OUTLINE, ink, sparkle
from .svg import between, clipped, group, linear, place, polar, polygon, through

LIGHT_ANGLE = math.radians(-125)


def regular(sides, start=-90, width=1, height=1):
    corners = (polar(1, start + 360 * index / sides) for index in range(sides))
    return [(x * width, y * height) for x, y in corners]


def symmetric(right_half):
    """An outline from its right half, listed from top to bottom."""
    return [*right_half, *((-x, y) for x, y in reversed(right_half) if x)]


CUTS = {
    "round": regular(10),
    "oval": regular(10, width=0.76),
    "hexagon": regular(6, start=0),
    "octagon": regular(8, start=22.5),
    "emerald": symmetric([(0.42, -0.96), (0.72, -0.66), (0.72, 0.66), (0.42, 0.96)]),
    "cushion": symmetric([(0, -0.9), (0.66, -0.8), (0.8, -0.66), (0.9, 0), (0.8, 0.66), (0.66, 0.8),
                          (0, 0.9)]),
    "lozenge": regular(4, width=0.78),
    "pear": symmetric([(0, -1.05), (0.42, -0.5), (0.72, 0.1), (0.7, 0.56), (0.38, 0.9), (0, 1)]),
    "marquise": symmetric([(0, -1.08), (0.42, -0.56), (0.58, 0), (0.42, 0.56), (0, 1.08)]),
    "trillion": symmetric([(0, -0.98), (0.6, -0.26), (0.98, 0.68), (0, 0.86)]),
    "heart": symmetric([(0, -0.52), (0.3, -0.86), (0.72, -0.84), (1, -0.46), (0.92, 0.04), (0.5, 0.56),
                        (0, 0.96)]),
}


def edges(points):
    return list(zip(points, [*points[1:], points[0]]))


def facing(start, end):
    """How squarely an edge of a clockwise outline faces the light, from -1 to 1."""
    return math.cos(math.atan2(end[1] - start[1], end[0] - start[0]) - math.pi / 2 - LIGHT_ANGLE)


def facet(points, colour, light, seam=0.35):
    paint = linear(tone(colour, light + 0.1), tone(colour, light - 0.08), end=(1, 1))
    return polygon(points, paint, stroke=lighter(colour, 0.5 + 0.4 * light), stroke_width=seam,
                   stroke_opacity=0.6)


def _scaled(points, factor):
    return [(x * factor, y * factor) for x, y in points]


def _table(points, colour, radius):
    """The flat top, with the stone's underside showing through and a streak of reflection."""
    depths = (polygon([start, end, (0, 0)], tone(colour, 0.16 - 0.26 * facing(start, end) + index % 2 * 0.12))
              for index, (start, end) in enumerate(edges(points)))
    streak = polygon(_scaled([(-1, 0.62), (0.62, -1), (0.1, -1), (-1, 0.1)], radius), WHITE, opacity=0.3)
    return (polygon(points, colour) + group(depths) + clipped(streak, through(points))
            + polygon(points, stroke=lighter(colour, 0.8), stroke_width=radius * 0.026, stroke_opacity=0.85))


def brilliant(corners, colour, radius, table=0.56):
    """Triangular facets round a table."""
    inner = _scaled([between(start, end) for start, end in edges(corners)], table * 1.06)
    seam = radius * 0.018
    rim = (facet([start, end, tip], colour, 0.46 * facing(start, end) - 0.12, seam)
           for (start, end), tip in zip(edges(corners), inner))
    crown = (facet([start, tip, end], colour, 0.46 * facing(start, end) + 0.14, seam)
             for (start, end), tip in zip(edges([inner[-1], *inner[:-1]]), corners))
    return group(rim, crown) + _table(inner, colour, radius)


def stepped(corners, colour, radius, table=0.5):
    """Two terraces of long facets round a table."""
    terraces = ((1, (1 + table) / 2, -0.08), ((1 + table) / 2, table, 0.12))
    steps = (facet([*_scaled([start, end], outer), *_scaled([end, start], inner)], colour,
                   0.48 * facing(start, end) + light, radius * 0.018)
             for outer, inner, light in terraces for start, end in edges(corners))
    return group(steps) + _table(_scaled(corners, table), colour, radius)


def pointed(corners, colour, radius):
    """Facets that meet in the middle."""
    return group(facet([start, end, (0, 0)], colour, 0.52 * facing(start, end) + 0.06, radius * 0.018)
                 for start, end in edges(corners))


def gem(x, y, radius, colour, cut="round", style=None, outline=OUTLINE, angle=0, glint=True):
    """A cut stone. `cut` is a name in CUTS or an outline; `style` is brilliant, stepped or pointed."""
    style = style or (stepped if cut in ("emerald", "lozenge", "hexagon") else brilliant)
    cosine, sine = polar(radius, angle)
    corners = [(u * cosine - v * sine, u * sine + v * cosine)
               for u, v in (CUTS[cut] if isinstance(cut, str) else cut)]
    border = polygon(corners, colour, **ink(2 * outline)) if outline else ""
    shine = sparkle(-radius * 0.3, -radius * 0.36, radius * 0.34) if glint else ""
    return place(border + polygon(corners, colour) + style(corners, colour, radius) + shine, x, y)
