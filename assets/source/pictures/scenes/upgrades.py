"""The mine's upgrades, each on a clear canvas that lies over the mine or behind it."""

from functools import partial

from ..miner import figure
from ..palette import AQUAMARINE, EMERALD, INK, SKY, STEEL, WHITE
from ..registry import picture
from ..shapes import glow, ink, shadowed
from ..svg import between, circle, clipped, define, group, line, linear, place, radial, rect
from . import works
from .carpentry import beam, bolts, ladder, rope, wheel
from .mine import CANVAS, DOORSTEP
from .works import FLAME

layer = partial(picture, size=CANVAS, sheet="mine", on=SKY)

BULBS = (FLAME, "#ff8a6a", FLAME, "#8fe8ff")


def along(controls, steps):
    """Points of the Bézier curve with these control points, both ends included."""
    def at(share, points):
        closer = [between(start, end, share) for start, end in zip(points, points[1:])]
        return at(share, closer) if closer else points[0]
    return [at(index / steps, controls) for index in range(steps + 1)]


def _on_the_rock(drawing):
    return shadowed(drawing, (2, 2.4), 1.4, 0.4)


def festoon(start, end, bulbs=4, sag=22):
    """A string of lights between two pins."""
    x, y = between(start, end)
    wire = along([start, (x, y + sag), end], 3 * (bulbs + 1))
    lights = (glow(u, v + 4, 10, colour, 0.7) + circle(u, v + 4, 2.7, radial(WHITE, colour), **ink(0.7))
              + rect(u - 1.3, v - 0.4, 2.6, 2.4, INK) for (u, v), colour in zip(wire[3:-1:3], BULBS * bulbs))
    return group(line(wire, INK, 1.1), lights, bolts(start, end))


@layer("bonus1")
def lanterns():
    lamplight = clipped(glow(210, 200, 50, "#ff8a1a", 0.5), rect(178, 154, 64, 72, WHITE))
    strings = (festoon((98, 134), (166, 76)) + festoon((166, 76), (250, 58))
               + festoon((250, 58), (322, 104), 3, 14))
    hanging = (line([(x, 151), (x, 156)], INK, 1.4) + place(works.lantern(), x, 186) for x in (151, 269))
    return group(lamplight, strings, hanging)


@layer("bonus2")
def cart():
    return place(works.cart(), 298, 250, 0.96)


def _rail(bend, end):
    return along(bend, 16) + along([bend[-1], end], 14)[1:]


def _into_the_dark(drawing):
    """Fades out what lies deep in the tunnel."""
    depth = linear((0, WHITE, 0), (1, WHITE), start=(0, 197), end=(0, 218), absolute=True)
    return group(drawing, mask=define("mask", rect(0, 0, *CANVAS, depth)))


@layer("bonus3")
def rails():
    near = _rail([(205, 198), (192, 228), (200, 251), (260, 251)], (350, 251))
    far = _rail([(215, 198), (217, 222), (218, 240), (260, 240)], (346, 240))
    return _into_the_dark(shadowed(works.track(near, far, range(2, 31, 2), 0.5)))


def _adit():
    """A small upper gallery above its doorstep at the origin."""
    dark = rect(-13, -30, 26, 30, linear("#0d0709", "#3f281b")) + glow(0, -12, 11, EMERALD, 0.45)
    return (dark + beam((-14, 0), (-14, -30), 5.5) + beam((14, 0), (14, -30), 5.5)
            + beam((-21, -31), (21, -31), 6.5))


@layer("bonus4")
def timber_props():
    gallery = place(_adit(), 304, 152) + place(works.scaffold(), 314, 229) + ladder((358, 230), (348, 144))
    return (_on_the_rock(place(works.gable(), DOORSTEP[0], 135) + gallery)
            + shadowed(figure(329, 131, 44, find=AQUAMARINE)))


@layer("bonus5")
def pump():
    return place(works.pump(), 96, 243)


@layer("bonus6")
def winch():
    return place(works.winch(), 387, 248)


@layer("bonus6_plus")
def haul_rope():
    down_the_track = "M378,229 L344,243 H264 C212,243 203,228 210,200"
    return _into_the_dark(shadowed(rope(down_the_track)) + wheel(344, 240, 4.4, STEEL, 4))


@layer("bonus7")
def headframe():
    return place(works.headframe(), 328, 198)


@layer("bonus8")
def smelter():
    return place(works.smelter(), 42, 206)
