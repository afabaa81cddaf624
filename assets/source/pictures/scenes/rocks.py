"""Boulders, pebbles and the crystals that grow between them."""

from random import Random
from typing import NamedTuple

from ..facets import edges, facing
from ..palette import GOLD, WHITE, darker, lighter, mix, tone
from ..shapes import ground_shadow, shadowed, sparkle
from ..svg import (between, circle, clipped, ellipse, group, line, linear, path, place, polar, polygon,
                   radial)

SANDSTONE = "#bda58c"


class Light(NamedTuple):
    """The colours that a rock takes on its lit side, in its shade and along its edge."""
    bright: str
    dark: str
    edge: str


DAYLIGHT = Light("#fff4d8", "#44344e", "#4a3422")
CAVE_LIGHT = Light("#8f9df0", "#0c0820", "#120b22")


def _shaded(colour, amount, light):
    return mix(colour, light.bright if amount >= 0 else light.dark, abs(amount))


def _worn(corners, share=0.14):
    """Path data of a polygon whose corners have been rubbed off."""
    turns = ("{:.1f},{:.1f} Q{:.1f},{:.1f} {:.1f},{:.1f}".format(
        *between(corner, before, share), *corner, *between(corner, after, share))
        for (before, corner), (_, after) in edges(edges(corners)))
    return "M" + " L".join(turns) + "Z"


def _weathering(face, centre, colour, chance):
    """A crack and some pits on the flat of a boulder."""
    start = chance.choice(face)
    tip = between(start, centre, 0.8)
    kink = polar(3, chance.uniform(0, 360), between(start, tip))
    crack = [start, kink, tip]
    pits = (ellipse(*between(chance.choice(face), centre, chance.uniform(0.15, 0.7)), size, size * 0.6,
                    darker(colour, 0.3), opacity=0.5) for size in (1, 1.3, 1.9, 0.8))
    return (place(line(crack, lighter(colour, 0.5), 0.9, opacity=0.6), 0.6, 0.8)
            + line(crack, darker(colour, 0.45), 0.9, opacity=0.75) + group(pits))


def boulder(corners, colour=SANDSTONE, outline=1.4, weathered=True, light=DAYLIGHT):
    """A chiselled block with the given clockwise corners."""
    chance = Random(round(sum(x + 7 * y for x, y in corners)))
    xs, ys = zip(*corners)
    centre = (min(xs) + (max(xs) - min(xs)) * 0.42, min(ys) + (max(ys) - min(ys)) * 0.6)
    face = [between(corner, centre, chance.uniform(0.26, 0.42)) for corner in corners]
    sides = [(outer, inner, facing(*outer)) for outer, inner in zip(edges(corners), edges(face))]
    slopes = (polygon([*outer, *reversed(inner)], _shaded(colour, 0.58 * sun - 0.02, light))
              for outer, inner, sun in sides)
    ridges = (line(inner, light.bright, 0.9, opacity=0.7 * sun) for _, inner, sun in sides if sun > 0)
    flat = polygon(face, linear(_shaded(colour, 0.12, light), _shaded(colour, -0.2, light), end=(0.6, 1)))
    marks = _weathering(face, centre, colour, chance) if weathered else ""
    border = _worn(corners)
    return (path(border, colour) + clipped(group(slopes, flat, ridges, marks), border)
            + path(border, stroke=light.edge, stroke_width=outline))


def cliff(blocks, light=DAYLIGHT):
    """Boulders as (corners, colour) from back to front, each shading those behind it."""
    return group(shadowed(boulder(corners, colour, light=light), (1, 0.5), 1.6, 0.4, light.dark)
                 for corners, colour in blocks)


def stone(x, y, size, colour=SANDSTONE, light=DAYLIGHT):
    """A loose stone, 2 * `size` wide, lying at x, y."""
    chance = Random(round(x * 31 + y))
    shape = ((-1, -0.1), (-0.8, -0.8), (-0.15, -1.2), (0.65, -0.95), (1, -0.15), (0.5, 0.12), (-0.5, 0.12))
    corners = [(x + u * size * chance.uniform(0.85, 1.1), y + v * size * chance.uniform(0.8, 1.1))
               for u, v in shape]
    return (ground_shadow(x + size * 0.3, y, size * 1.5, size * 0.45)
            + boulder(corners, colour, min(1.3, 0.5 + size / 10), size > 14, light))


def aura(x, y, radius, colour, opacity):
    """A wide glow that dies away too gently to show an edge on dark rock."""
    falloff = ((step / 6, colour, round(opacity * (1 - (step / 6) ** 2) ** 3, 3)) for step in range(7))
    return circle(x, y, radius, radial(*falloff))


def crystal(height, colour, outline=1.2):
    """An upright prism with its root at the origin."""
    half, shoulder = height * 0.19, -height * 0.74
    tip = (0, -height)
    left, right = (-half * 0.4, shoulder + half * 0.3), (half * 0.45, shoulder + half * 0.3)
    border = [(-half * 0.7, 0), (-half, shoulder), tip, (half, shoulder), (half * 0.7, 0)]
    faces = (([border[0], border[1], left, (-half * 0.3, 0)], 0.42),
             ([(-half * 0.3, 0), left, right, (half * 0.3, 0)], 0.08),
             ([(half * 0.3, 0), right, border[3], border[4]], -0.3),
             ([border[1], tip, left], 0.75), ([left, tip, right], 0.45), ([right, tip, border[3]], -0.05))
    planes = (polygon(points, linear(tone(colour, light + 0.12), tone(colour, light - 0.2)))
              for points, light in faces)
    glint = line([tip, left, (-half * 0.33, shoulder * 0.35)], WHITE, height * 0.018, opacity=0.8)
    edge = polygon(border, colour, stroke=darker(colour, 0.76), stroke_width=2 * outline)
    return group(edge, planes, glint)


def crystals(x, y, height, colour, angle=0, shine=0.25, distant=False):
    """A cluster that fans out from x, y. A distant one has no outline."""
    prisms = ((-0.16, 0.66, -27), (0.15, 0.74, 24), (0, 1, -3), (-0.2, 0.4, -56), (0.2, 0.44, 52),
              (0.04, 0.36, 10))
    outline = 0 if distant else min(1.4, 0.6 + height / 70)
    cluster = group(place(crystal(height * share, colour, outline), height * offset, 0, angle=lean)
                    for offset, share, lean in prisms)
    return place(aura(0, -height * 0.4, height * 1.3, lighter(colour, 0.2), shine) + cluster
                 + sparkle(-height * 0.1, -height * 0.76, 2 + height * 0.12), x, y, angle=angle)


def nuggets(x, y, angle=0, rock=SANDSTONE):
    """A pocket of gold in the rock."""
    def nugget(u, v, size):
        corners = [polar(size * reach, 60 * index + u * 9, (u, v))
                   for index, reach in enumerate((1, 0.85, 1.1, 0.9, 1, 0.9))]
        return boulder(corners, GOLD, 0.8, weathered=False, light=DAYLIGHT._replace(dark="#b0500c"))

    pocket = path("M-10,4 L-8,-4 L-2,-9 L6,-8 L11,0 L8,7 L-3,8Z", darker(rock, 0.4), opacity=0.55)
    return place(pocket + nugget(1, -4, 4.6) + nugget(6, 3, 3.8) + nugget(-3, 2, 5.6) + nugget(13, -7, 2)
                 + sparkle(-5, 0, 3.6), x, y, angle=angle)
