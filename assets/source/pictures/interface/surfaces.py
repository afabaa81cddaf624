"""The materials of the interface. Each fills a canvas of the given (width, height) from the origin."""

import random

from ..palette import GOLD, INK, PARCHMENT, PARCHMENT_FRAME, STEEL, WHITE, darker, lighter, mix
from ..shapes import bevelled, domed, ink
from ..svg import blurred, circle, clipped, ellipse, group, line, linear, mirrored, place, rect

CREAM = "#faecc6"
BOARD = "#b07435"
STAIN = "#cf9a3e"
AMBER = "#d98812"  # As golden as wood can be under a white caption.
BRASS = mix(GOLD, PARCHMENT_FRAME, 0.3)
EDGE = 2  # The outline of controls: whole pixels, so that straight edges stay sharp.


def inset(size, margin, fill="none", radius=0, **attributes):
    """A rounded rectangle `margin` inside the canvas; its corners stay parallel to those of `radius`."""
    width, height = size
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, fill, max(radius - margin, 0.5),
                **attributes)


def border(size, margin, width, paint, radius, opacity=1):
    """A band that starts `margin` inside the canvas."""
    return inset(size, margin + width / 2, radius=radius, stroke=paint, stroke_width=width, opacity=opacity)


def relief(colour):
    """The paint of a raised edge: bright above, dark below."""
    return linear((0, lighter(colour, 0.65)), (0.5, lighter(colour, 0.15)), (1, darker(colour, 0.3)),
                  end=(0.04, 1))


def in_corners(drawing, size):
    """A drawing made for the top left corner, reflected into all four."""
    pair = mirrored(drawing, size[0] / 2)
    return pair + place(pair, 0, size[1], scale=(1, -1))


def nail(x, y, radius=2.3, colour=STEEL):
    return circle(x, y, radius, domed(colour), **ink(0.9))


def corner_nails(size, margin, radius=2.3, colour=STEEL):
    width, height = size
    return group(nail(x, y, radius, colour)
                 for x in (margin, width - margin) for y in (margin, height - margin))


def brass_corners(size, reach=26, colour=BRASS):
    bracket = bevelled("M1,7 Q1,1 7,1 H26 L22,9 H14 Q9,9 9,14 V22 L1,26Z", colour, 1.5, 0.9)
    return (in_corners(place(bracket, scale=reach / 26), size)
            + corner_nails(size, reach * 0.23, reach * 0.07, colour))


def grain(size, colour):
    """The faint streaks of sawn wood."""
    width, height = size
    chance = random.Random(width * height)

    def streak(y):
        x, length = chance.uniform(-0.2, 0.8) * width, chance.uniform(25, 70)
        shade = darker(colour, 0.4) if chance.random() < 0.65 else lighter(colour, 0.45)
        bend = chance.uniform(-2, 2)
        wave = f"M{x:.1f},{y} q{length / 2:.1f},{bend:.1f} {length:.1f},0 t{length / 2:.1f},0"
        return line(wave, shade, chance.uniform(0.6, 1.2), opacity=0.24)

    return group(streak(y) for y in range(3, height, 3) for _ in range(1 + width // 140))


def planks(size, colour, count):
    width, height = size
    tops = [round(height * index / count) for index in range(1, count)]
    joints = (rect(0, top - 1, width, 1, darker(colour, 0.55), opacity=0.6)
              + rect(0, top, width, 1, lighter(colour, 0.5), opacity=0.4) for top in tops)
    paint = linear(lighter(colour, 0.08), darker(colour, 0.17))
    return rect(0, 0, width, height, paint) + grain(size, colour) + group(joints)


def inner_shade(size, margin, radius, colour=INK, depth=3, opacity=0.45):
    """The shadow that a frame `margin` wide casts on what it holds."""
    shade = blurred(place(border(size, margin - depth, 1.6 * depth, colour, radius, opacity), 0.2 * depth,
                          0.35 * depth), depth * 0.5)
    return clipped(shade, inset(size, margin, radius=radius))


def board(size, colour=BOARD, rim=None, count=3, radius=10, frame=4, backing=""):
    """Planks sunk in a raised frame; `backing` is drawn on the planks."""
    rim = rim or lighter(colour, 0.12)
    return group(
        clipped(planks(size, colour, count) + backing, inset(size, 1, radius=radius)),
        inner_shade(size, EDGE + frame, radius, darker(colour, 0.6)),
        border(size, EDGE - 0.5, frame + 0.5, linear(lighter(rim, 0.12), darker(rim, 0.16)), radius),
        border(size, EDGE, 1, relief(rim), radius),
        border(size, EDGE + frame - 0.5, 1, darker(colour, 0.55), radius, 0.7),
        border(size, 0, EDGE, INK, radius))


def mottling(size, colour):
    """The clouds and fibres of old paper."""
    width, height = size
    chance = random.Random(width + height)
    spots = [(chance.uniform(0, width), chance.uniform(0, height)) for _ in range(width * height // 2600)]
    clouds = (ellipse(x, y, chance.uniform(14, 44), chance.uniform(8, 22),
                      mix(colour, STAIN, 0.4) if index % 2 else lighter(colour, 0.4), opacity=0.16)
              for index, (x, y) in enumerate(spots))
    fibres = (line([(width - x, y), (width - x + chance.uniform(2, 6), y + chance.uniform(-2, 2))],
                   STAIN, 0.6, opacity=0.3) for x, y in spots)
    return blurred(group(clouds), 9) + group(fibres)


def parchment(size, margin, radius, colour=PARCHMENT):
    """A sheet that starts `margin` inside the canvas and is browned towards its edges."""
    return (inset(size, margin, colour, radius)
            + clipped(mottling(size, colour), inset(size, margin, radius=radius))
            + inner_shade(size, margin, radius, STAIN, depth=9, opacity=0.4))


def panel(size, colour=PARCHMENT, frame=PARCHMENT_FRAME, radius=8):
    """Parchment in a plain frame, which bears stretching."""
    return group(
        inset(size, 1, frame, radius),
        parchment(size, 6, radius + 2, colour),
        border(size, EDGE, 1, relief(frame), radius),
        border(size, 6, 1, darker(frame, 0.25), radius + 2, 0.7),
        border(size, 0, EDGE, INK, radius))


def framed_panel(size, colour=PARCHMENT, frame=BOARD, corners=26):
    """Parchment in a wooden frame with brass corners."""
    return group(
        clipped(planks(size, frame, 1), inset(size, 1, radius=8)),
        border(size, EDGE, 1, relief(frame), 8),
        parchment(size, 7, 10, colour),
        border(size, 7, 1, INK, 10, 0.8),
        border(size, 0, EDGE, INK, 8),
        brass_corners(size, corners))


def card(size, top, bottom, radius=8, outline=mix(BOARD, INK, 0.55), backing=""):
    """A thin raised tile with a shadow below it; `backing` is drawn on its face."""
    face = size[0], size[1] - 1
    gleam = linear((0, WHITE, 0.75), (0.5, WHITE, 0.18), (1, darker(bottom, 0.35), 0.5))
    return group(
        inset(size, 0, INK, radius + 1, opacity=0.22),
        inset(face, 0.5, linear(top, bottom), radius),
        clipped(backing, inset(face, 1, radius=radius)),
        border(face, 1.5, 1.5, gleam, radius),
        border(face, 0, 1.5, outline, radius))
