"""The things that mine upgrades add. Each stands with the middle of its foot at the origin."""

from ..facets import gem
from ..palette import (AMETHYST, AQUAMARINE, BRONZE, COPPER, DARK_WOOD, EMERALD, GOLD, INK, IRON, RED, RUBY,
                       SAPPHIRE, STEEL, TOPAZ, WHITE, darker, lighter, mix)
from ..shapes import (ball, bevelled, box, cord, glow, ground_shadow, highlight, ink, lit, polished, solid,
                      sparkles)
from ..svg import (between, circle, clipped, ellipse, faded, group, line, linear, mirrored, path, place,
                   polygon, radial, rect)
from .carpentry import PINEWOOD, ROPE, TIMBER, barrel_paint, beam, bolts, cog, rope, strap, wheel
from .rocks import stone

FLAME = "#ffd75a"
WATER = "#4cbdf0"
BRICK = "#c9664a"
MASONRY = "#b7a896"
ENAMEL = "#2c9d9a"
CART_IRON = "#6b86a6"


def lantern():
    """32 high, to the top of its ring."""
    glass = path("M-5.5,-20 H5.5 Q9,-11 5.5,-4 H-5.5 Q-9,-11 -5.5,-20Z",
                 radial("#fffef0", "#ffe672", "#ffa92e", radius=0.62), **ink(1))
    flame = path("M0,-17 Q4,-10 2.4,-7.6 Q0,-5 -2.4,-7.6 Q-4,-10 0,-17Z", linear("#ff8a1e", "#ffc93a", WHITE))
    cage = mirrored(line("M-3.4,-20 Q-5.6,-11 -3.4,-4", darker(BRONZE, 0.45), 0.7))
    cap = path("M-8,-19.5 Q-6,-24 -2.5,-25 V-27 H2.5 V-25 Q6,-24 8,-19.5Z", barrel_paint(RED), **ink(1))
    base = path("M-6,-4.5 H6 L7.6,0 H-7.6Z", barrel_paint(RED), **ink(1))
    ring = circle(0, -29, 2.7, **ink(2)) + circle(0, -29, 2.7, stroke=GOLD, stroke_width=0.7)
    return (glow(0, -12, 27, FLAME, 0.8) + ring + glass + flame + cage + cap + base
            + glow(0, -11, 9, WHITE, 0.4))


def _load():
    heap = solid("M-27,-34 Q-18,-50 0,-51 Q18,-50 27,-34Z", darker(GOLD, 0.25), 1)
    stones = ((-1, -51, 8, AQUAMARINE, "marquise", 8), (-13, -46, 7, AMETHYST, "trillion", -20),
              (12, -46, 7, EMERALD, "emerald", 25), (-22, -39, 6, TOPAZ, "hexagon", 10),
              (22, -39, 6, RUBY, "pear", 35), (9, -37, 6, GOLD, "hexagon", 0),
              (-12, -36, 5.5, SAPPHIRE, "round", 0), (-1, -40, 7.5, RUBY, "round", 0))
    return heap + group(gem(x, y, radius, colour, cut, outline=0.7, angle=angle)
                        for x, y, radius, colour, cut, angle in stones)


def cart():
    """62 wide, heaped with gems."""
    tub = bevelled("M-28,-32 H28 L23,-10 Q22.5,-8 20,-8 H-20 Q-22.5,-8 -23,-10Z", CART_IRON, 1.3, 0.9)
    ribs = mirrored(solid("M-19,-31 H-14 L-11.6,-8 H-16Z", darker(CART_IRON, 0.22), 0.8)
                    + bolts((-16, -26), (-15.2, -20), radius=1))
    badge = bevelled("M-3.4,-25 H3.4 L6,-21.6 L0,-14.6 L-6,-21.6Z", GOLD, 0.8, 0.5)
    rim = rect(-31, -35.5, 62, 5.6, linear(WHITE, STEEL, darker(STEEL, 0.35)), 2.4, **ink(1.2))
    wheels = (circle(x, -7, 6.5, darker(IRON, 0.6)) + wheel(x, -7, 7, RED) for x in (-14, 14))
    return group(ground_shadow(3, 0, 34, 4.5), box(-29, -12.5, 58, 4, DARK_WOOD, 1.5, 1), _load(), tub, ribs,
                 badge, rim, wheels, sparkles([(13, -57, 3.6), (-21, -52, 2.6)]))


def track(first_rail, second_rail, sleepers, far_width=1):
    """Two rails, each a list of points from far to near, with sleepers at the given indices."""
    def width(index):
        return far_width + (1 - far_width) * min(1, 2.5 * index / len(first_rail))

    def rail(points, colour, gauge, extra=0):
        return group(line(points[index:index + 2], colour, gauge * width(index) + extra)
                     for index in range(len(points) - 1))

    ties = (beam(*sorted(between(first_rail[index], second_rail[index], share) for share in (-0.24, 1.24)),
                 4.8 * width(index), darker(TIMBER, 0.16), 1) for index in sleepers)
    rails = (rail(points, INK, 2.8, 1.8) + rail(points, IRON, 2.8)
             + place(rail(points, "#eef4fa", 1.1), -0.3, -0.6)
             for points in (first_rail, second_rail))
    return group(ties, rails)


def _pond():
    water = ellipse(0, 0, 27, 8, linear(darker(WATER, 0.2), lighter(WATER, 0.3)), **ink(1.1))
    ripples = (ellipse(8, -0.5, radius, radius * 0.28, stroke=WHITE, stroke_width=0.8, opacity=0.75)
               for radius in (7, 13))
    shore = (stone(x, y, size) for x, y, size in ((-26, 3, 4.5), (-18, 8, 3.6), (-7, 10, 3), (17, 9, 3.6)))
    return group(water, ripples, shore)


def pump():
    """A beam pump that drains the mine into a pond on its left."""
    frame = (beam((6, -4), (14, -50), 4.5) + beam((24, -4), (16, -50), 4.5)
             + cord("M-10,-56 V-36 M36,-44 L35,-15", STEEL, 1.8, 0.9))
    rocker = (beam((-14, -57), (40, -43), 6, RED) + bolts((15, -49.5), radius=2.2)
              + bolts((-10, -56), (36, -44)))
    spout = cord("M-14,-29 H-25 Q-31,-29 -31,-22", COPPER, 5, 1.1) + box(-35.5, -23.5, 9, 3.4, GOLD, 1, 1)
    body = (rect(-19, -38, 18, 34, barrel_paint(ENAMEL), 2, **ink(1.3))
            + group(rect(-21, y, 22, 4, barrel_paint(GOLD), 1.4, **ink(1)) for y in (-41, -10))
            + circle(-10, -24, 4.6, WHITE, stroke=darker(GOLD, 0.45), stroke_width=1.4)
            + line("M-10,-24 l2,-2.4", RED))
    stream = (path("M-34,-20 H-28 Q-28,-8 -27,1 H-37 Q-34,-8 -34,-20Z", barrel_paint(lighter(WATER, 0.2)),
                   stroke=darker(WATER, 0.35), stroke_width=0.7)
              + group(circle(x, y, radius, WHITE) for x, y, radius in (
                  (-37, 0, 2.4), (-32, 1, 2.8), (-27, 0, 2.2), (-41, -5, 1), (-24, -5, 0.9), (-39, -9, 0.7))))
    return (ground_shadow(14, 1, 40, 5) + place(_pond(), -40, 1) + frame + wheel(29, -19, 14, ENAMEL) + rocker
            + beam((-23, -3), (44, -3), 6, darker(TIMBER, 0.15)) + stream + spout + body)


def winch():
    """A geared drum of rope, 58 wide."""
    stands = mirrored(solid("M-26,-4 L-22,-34 Q-19,-39 -16,-34 L-12,-4Z", darker(TIMBER, 0.06), 1.2))
    coils = (rect(x, -39, 3.8, 22, linear(lighter(ROPE, 0.5), ROPE, darker(ROPE, 0.42)), 1.9,
                  stroke=darker(ROPE, 0.6), stroke_width=0.7)
             for x in (-14 + 3.6 * index for index in range(7)))
    cheeks = (rect(x, -44, 4.4, 32, lit(RED), 2, **ink(1.1)) for x in (-18, 10.5))
    crank = cord("M-20,-28 H-26 V-39", STEEL, 2, 1) + beam((-33, -40), (-24, -40), 3.8, RED, 1)
    return group(ground_shadow(3, 0, 33, 4.5), crank, stands, coils, cheeks, bolts((-21, -28)),
                 beam((-28, -3.5), (28, -3.5), 7, darker(TIMBER, 0.15)), bolts((-23, -3.5), (23, -3.5)),
                 cog(21, -12, 7, STEEL, 8), cog(16, -29, 14, GOLD))


def headframe():
    """A winding tower, 195 high."""
    def leg(side, share):
        return between((side * 32, 0), (side * 14, -152), share)

    girder, levels = "#d2503c", (0.02, 0.26, 0.48, 0.67, 0.83, 0.98)
    storeys = list(zip(levels, levels[1:]))
    braces = (cord([leg(side, low), leg(-side, high)], darker(girder, 0.2), 2, 1)
              for low, high in storeys for side in (-1, 1))
    floors = (cord([leg(-1, low), leg(1, low)], girder, 2.8, 1.1) for low, _ in storeys)
    legs = (cord([leg(side, 0), leg(side, 1)], girder, 4.6, 1.2) for side in (-1, 1))
    rivets = bolts(*(leg(side, low) for low, _ in storeys for side in (-1, 1)), radius=1.2)
    cables = rope("M-5,-172 V0 M19,-176 L50,0", 1)
    flag = (cord("M26,-154 V-192", STEEL, 1.2, 0.8)
            + solid("M27,-192 q6,-2 10,2 t9,2 q-5,5 -10,4 t-9,2Z", RED, 1))
    deck = solid("M-9,-155 L-3,-173 H3 L9,-155Z", darker(IRON, 0.2), 1.1) + beam((-28, -152), (30, -152), 6)
    return group(cables, braces, floors, legs, rivets, flag, wheel(0, -172, 20, GOLD, 8), deck,
                 bolts((0, -172), radius=2.6))


def _brickwork(data, colour):
    bricks = (rect(-44 + 10 * column + row % 2 * 5, -6 * row - 6, 9.2, 5.2,
                   mix(colour, ("#f0a070", "#8f3f38", colour)[(row * 5 + column * column) % 3], 0.35), 1)
              for row in range(24) for column in range(9))
    shade = path(data, linear((0, "#fff0c8", 0.3), (0.35, "#fff0c8", 0), (0.5, "#3a1830", 0),
                              (1, "#3a1830", 0.45), end=(1, 0)))
    return path(data, darker(colour, 0.42)) + clipped(group(bricks), data) + shade + path(data, **ink(1.4))


def smoke():
    """Puffs that rise and drift right from the origin."""
    puffs = ((0, -4, 6), (5, -12, 8), (15, -19, 10), (27, -22, 8), (25, -30, 9), (40, -31, 7), (54, -37, 4))
    return faded(group((circle(x, y, radius + 0.9, "#8d93ab") for x, y, radius in puffs),
                       (circle(x, y, radius, "#cfd2df") + circle(x - 1, y - 1.4, radius * 0.78, "#f7f6f8")
                        for x, y, radius in puffs)), 0.92)


def ingots():
    bar = (polygon([(-7, 0), (-5, -5.5), (5, -5.5), (7, 0)], polished(GOLD), **ink(0.9))
           + line("M-4,-4.2 H3", WHITE, 0.7))
    return place(bar, -7) + place(bar, 7) + place(bar, 0, -5.5) + sparkles([(-4, -10, 3.4)])


def _hearth():
    mouth = "M-13,-12 V-28 A13,13 0 0 1 13,-28 V-12"
    flames = (path("M-12,-12 Q-14,-24 -8,-30 Q-7,-24 -4,-23 Q-4,-32 1,-37 Q2,-28 5,-25 "
                   "Q8,-27 8,-31 Q15,-22 12,-12Z", linear("#ff7a1a", "#ffd23c"))
              + path("M-6,-12 Q-8,-19 -3,-21 Q-1,-23 0,-27 Q8,-19 6,-12Z", linear("#ffe97a", WHITE)))
    arch = group(line(mouth, INK, 9), line(mouth, lighter(MASONRY), 6.6, stroke_dasharray="6.4 0.9"),
                 stroke_linecap="butt")
    melt = (solid("M-3,-12 H3 L4,-3 H-4Z", FLAME, 0.7) + solid("M-9,-5 H9 L7,2 H-7Z", darker(IRON, 0.3), 1)
            + ellipse(0, -4.6, 7.6, 1.6, "#ffe97a"))
    return (arch + path(mouth, linear("#4a120c", "#e8481a"), **ink(1)) + flames
            + box(-19, -13, 38, 4, MASONRY, 1, 1.1) + melt + glow(0, -20, 32, "#ffa630", 0.45))


def smelter(chimney_height=136):
    """A brick furnace, 72 wide, with its smoke."""
    top = -chimney_height
    chimney = (_brickwork(f"M-14,-64 L-10,{top} H10 L14,-64Z", BRICK)
               + box(-14, top - 4, 28, 8, MASONRY, 2, 1.3) + strap(0, (top - 72) / 2, 25, 4))
    kiln = _brickwork("M-35,0 L-33,-44 Q-31,-70 -13,-74 H13 Q31,-70 33,-44 L35,0Z", BRICK)
    fittings = strap(0, -54, 64, 4.6) + box(-17, -78, 34, 6, MASONRY, 2, 1.3)
    return (ground_shadow(4, 0, 42, 6) + place(smoke(), 0, top - 3) + chimney + kiln + fittings + _hearth()
            + place(ingots(), -23, 4, 0.85))


def gable():
    """A shingled porch roof, 132 wide, to stand on the portal's lintel."""
    boards = polygon([(-54, 0), (0, -29), (54, 0)], lit(PINEWOOD), **ink(1.1)) + group(
        line([(x, 0), (x, -29 + abs(x) * 0.54)], darker(TIMBER, 0.2), 0.7) for x in range(-40, 41, 10))
    roof = beam((-66, 1), (2, -32), 8, lighter(ENAMEL, 0.3)) + beam((-2, -32), (66, 1), 8, ENAMEL)
    shoe = cord("M-4,-20 Q-8,-11 0,-11 Q8,-11 4,-20", STEEL, 2, 0.8)
    return boards + shoe + roof + ball(0, -35, 4, GOLD, 1.1) + highlight(-30, -18.4, 16, 0.8, -26, 0.6)


def scaffold():
    """A braced platform, 64 wide and 76 high."""
    braces = (beam((-24, low), (24, high), 4.4, darker(TIMBER, 0.16), 1.1)
              for low, high in ((-6, -36), (-36, -6), (-42, -70), (-70, -42)))
    posts = (beam((x, 0), (x, -74), 7) for x in (-25, 25))
    return group(braces, posts, beam((-30, -39), (30, -39), 5), beam((-34, -74), (42, -74), 6.5),
                 bolts(*((x, y) for x in (-25, 25) for y in (-39, -74)), radius=1.2))
