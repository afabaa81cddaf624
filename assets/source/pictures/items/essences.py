"""The eleven essences, each in a vessel of its own, on a canvas of 100 by 100."""

from functools import partial

from ..facets import gem, pointed
from ..palette import (BRONZE, COPPER, GOLD, IRON, PARCHMENT, PLANET_COLOURS, SILVER, SLATE, WHITE, WOOD,
                       darker, lighter, mix)
from ..registry import add, picture
from ..shapes import (ball, bevelled, box, contoured, cord, glow, haloed, ink, polished, question_mark, rays,
                      shadowed, sparkle, sparkles, star_points)
from ..svg import (around, blurred, circle, clipped, ellipse, group, line, linear, mirrored, path, place,
                   polygon, radial, rect, through)
from .minerals import crystal, flecks, oval, scatter

LINE = 1.4
GLASS = "#e6f6ff"


def metal(data, colour=GOLD):
    return bevelled(data, colour, LINE, 1, polished)


def band(y, half_width, colour=GOLD, height=5):
    return rect(-half_width, y, 2 * half_width, height, polished(colour), 2, **ink(LINE))


def cork(y, half_width=6):
    return box(-half_width, y, 2 * half_width, 11, lighter(WOOD, 0.2), 2.5, LINE)


def bubbles(seed, y, reach, count=7):
    return group(circle(u, y + v, 1 + 1.8 * share, WHITE, fill_opacity=0.3, stroke=WHITE, stroke_width=0.6)
                 for u, v, share in scatter(seed, count, reach))


def vessel(outline, colour, level, heart, contents=""):
    """Glass filled up to y = `level` with a liquid that shines from y = `heart`."""
    liquid = radial((0, lighter(colour, 0.75)), (0.42, colour), (1, darker(colour, 0.45)),
                    centre=(0, heart), radius=36, absolute=True)
    surface = f"M-50,{level} q12.5,-4 25,0 t25,0 t25,0 t25,0"
    inside = (path(surface + " V60 H-50Z", liquid) + line(surface, lighter(colour, 0.7), 2) + contents
              + line(outline, lighter(colour, 0.8), 4.6, opacity=0.55))
    gloss = clipped(place(line(outline, WHITE, 2.8, opacity=0.85), 1, heart * 0.2 + 1, 0.8),
                    through([(-3, heart), (-60, heart + 6), (-60, heart - 50), (-20, heart - 44)]))
    return (path(outline, mix(GLASS, colour, 0.2)) + clipped(inside + gloss, outline)
            + path(outline, **ink(LINE)))


def moon_dew(colour):
    flask = "M-8,-32 H8 V-17 A29,29 0 1 1 -8,-17Z"
    crescent = path("M3,0 A14,14 0 1 0 14,18 A11,11 0 0 1 3,0Z", WHITE, stroke="#7488b8", stroke_width=1)
    contents = crescent + sparkles([(10, 6, 4), (-17, 20, 3), (16, 26, 2.5)])
    return (cork(-42) + vessel(flask, mix(colour, "#7c9cf0", 0.35), -6, 13, contents) + band(-34, 11, SILVER))


def quick_sand(colour):
    glass = "M-20,-34 H20 C22,-12 5,-8 4,0 C5,8 22,12 20,34 H-20 C-22,12 -5,8 -4,0 C-5,-8 -22,-12 -20,-34Z"
    air = path("M-24,1 H24 V30 Q8,26 0,15 Q-8,26 -24,30Z", mix(GLASS, colour, 0.2))
    dune = path("M-24,30 Q-8,26 0,15 Q8,26 24,30 V36 H-24Z", lighter(colour, 0.25))
    sand = air + dune + line("M0,0 V18", colour, 2.4) + place(flecks(2, 14, "#fff0c0", 0.9, 11), 0, -15)
    pillar = cord("M25,-34 V34", BRONZE, 3, LINE) + ball(25, 0, 4, BRONZE, LINE)
    return (vessel(glass, colour, -25, -4, sand) + mirrored(pillar) + band(-41, 31, BRONZE, 8)
            + band(33, 31, BRONZE, 8))


def morning_light(colour):
    heart = "M-6,-26 H6 V-14 C22,-28 42,-12 32,9 Q22,28 0,41 Q-22,28 -32,9 C-42,-12 -22,-28 -6,-14Z"
    star = glow(0, 11, 16, WHITE) + polygon(star_points(8, 13, 4, (0, 11)), WHITE)
    return (gem(0, -35, 9, "#ff9ab8", "pear", outline=1, glint=False)
            + vessel(heart, colour, -9, 10, star + bubbles(4, 10, 24)) + band(-28, 9))


def war_fire(colour):
    cone = "M-8,-32 H8 V-14 L32,30 Q35,40 24,40 H-24 Q-35,40 -32,30 L-8,-14Z"
    flame = "M1,0 C1,9 10,10 9,19 L13,15 C18,28 10,35 0,35 C-11,35 -17,26 -10,14 L-7,19 C-9,10 -4,4 1,0Z"
    contents = path(flame, "#ffb02e") + place(path(flame, "#fff6c0"), 0, 15, 0.56) + bubbles(7, 22, 24)
    horn = bevelled("M7,-31 Q22,-30 21,-45 Q31,-26 8,-21Z", "#eadfc2", LINE)
    return (mirrored(horn) + cork(-42) + vessel(cone, colour, -4, 22, contents) + band(-34, 11, IRON, 13)
            + group( ball(x, -27.5, 1.7, SILVER, 0.7) for x in (-6, 0, 6)))


def bottled_storm(colour):
    jar = "M-17,-26 H17 V-21 C42,-16 42,32 20,39 H-20 C-42,32 -42,-16 -17,-21Z"
    clouds = group(line(f"M-40,{y} q10,-5 20,0 t20,0 t20,0 t20,0", tint, 4.5, opacity=0.6)
                   for y, tint in ((0, "#ffe0a8"), (13, "#c8480e"), (26, "#ffe0a8")))
    bolt = polygon([(2, -10), (-11, 13), (-2, 13), (-6, 32), (12, 6), (3, 6), (9, -10)], "#fffbd8",
                   stroke="#a8380a", stroke_width=1)
    lid = ball(0, -38, 4.5, COPPER, LINE) + metal("M-17,-27 Q-14,-36 0,-36 Q14,-36 17,-27Z", COPPER)
    return vessel(jar, colour, -13, 10, clouds + bolt) + lid + band(-28, 21, COPPER, 6)


def ringed_draught(colour):
    flask = "M-5.5,-30 H5.5 V-13 A26,26 0 1 1 -5.5,-13Z"
    far, near = (place(cord(f"M-41,0 A41,11 0 0 {side} 41,0", GOLD, 4, LINE), 0, 13, angle=-16)
                 for side in (1, 0))
    return (far + vessel(flask, colour, -3, 10, bubbles(3, 12, 20, 10)) + near
            + ball(0, -37, 7, colour, LINE) + band(-31, 9))


def frost_spirit(colour):
    prism = "M-7,-24 H7 L25,-6 L19,22 L0,44 L-19,22 L-25,-6Z"
    facets = line("M-25,-6 L-11,0 H11 L25,-6 M-7,-24 L-11,0 L0,44 L11,0 L7,-24", WHITE, 0.8, opacity=0.6)
    flake = place(around(line("M0,0 V-11 M-3,-9.5 L0,-6.5 L3,-9.5", WHITE, 1.5), 6), 0, 10)
    icicles = mirrored(crystal(lighter(colour), 22, 9, 16, 28, 46))
    return (icicles + crystal(lighter(colour), 20, 11, 0, -25)
            + vessel(prism, colour, -11, 10, facets + flake) + band(-28, 11, SILVER))


def deep_tide(colour):
    amphora = "M-11,-27 Q-4,-19 -10,-13 C-36,-4 -26,24 -6,35 H6 C26,24 36,-4 10,-13 Q4,-19 11,-27Z"
    wave = path("M-28,20 C-12,20 -14,0 2,0 Q12,0 13,9 C6,4 0,10 5,16 Q12,23 28,17 V40 H-28Z",
                linear("#dffaff", "#2fa8ff", darker(colour)), stroke=WHITE, stroke_width=1)
    handle = cord("M8,-21 C30,-34 42,-12 24,4", GOLD, 3.2, LINE)
    trident = cord("M0,-28 V-44 M-7,-42 Q-7,-34 0,-34 Q7,-34 7,-42", GOLD, 2.2, 1.2)
    return (mirrored(handle) + trident + vessel(amphora, colour, -9, 6, wave) + band(-30, 13)
            + metal("M-6,33 H6 L16,43 H-16Z"))


def shade_lantern(colour):
    glass = "M-17,-18 H17 L26,8 L16,32 H-16 L-26,8Z"
    wisp = "M-10,6 C-10,-9 10,-9 10,6 C10,16 8,22 -4,27 Q0,21 -3,19 Q-10,15 -10,6Z"
    ghost = (glow(0, 8, 20, "#f0c8ff") + path(wisp, WHITE)
             + mirrored(ellipse(4, 4, 1.9, 2.9, darker(colour, 0.6))))
    frame = "#6f6896"
    return (cord("M0,-33 a5.5,5.5 0 1 1 .1,0", frame, 2.4, 1.2) + vessel(glass, colour, -30, 8, ghost)
            + mirrored(cord("M17,-18 L26,8 L16,32", frame, 2.4, 1.2) + metal("M25,3 L35,8 L25,13Z", frame))
            + metal("M0,-35 Q9,-24 20,-24 L27,-27 L22,-16 H-22 L-27,-27 L-20,-24 Q-9,-24 0,-35Z", frame)
            + metal("M-18,31 H18 L23,42 L10,38 L0,44 L-10,38 L-23,42Z", frame))


def apple_of_discord(colour):
    apple = "M0,-17 C14,-28 36,-20 35,4 C34,28 16,46 0,38 C-16,46 -34,28 -35,4 C-36,-20 -14,-28 0,-17Z"
    swirl = place(around(line("M0,0 C7,-7 17,0 13,11 Q9,19 0,21", WHITE, 2.6, opacity=0.8), 3), 0, 12, 0.9)
    leaf = metal("M3,-30 Q10,-46 30,-40 Q24,-24 3,-30Z") + line("M6,-31 L23,-38", darker(GOLD, 0.5), 1)
    return (vessel(apple, colour, -10, 12, swirl + sparkle(0, 12, 9)) + leaf
            + cord("M0,-20 Q0,-34 -6,-40", GOLD, 3.4, LINE)
            + metal("M-12,-23 H12 L8,-15 L4,-18 L0,-11 L-4,-18 L-8,-15Z"))


def far_ember(colour):
    arms = around(line("M0,0 C8,-8 20,0 15,13 Q10,22 -2,23", "#ff9a7a", 4), 3)
    nebula = (blurred(arms, 1.3) + glow(0, 0, 15, "#fff0c8", 1) + flecks(5, 26, WHITE, 0.8, 25)
              + sparkle(0, 0, 13))
    wing = metal("M8,30 C34,28 46,4 40,-24 Q36,-12 32,-9 Q35,-2 30,6 Q28,18 8,22Z")
    crown = metal("M-10,-28 L-14,-41 L-6,-36 L0,-46 L6,-36 L14,-41 L10,-28Z")
    return (crown + place(vessel(oval(28, 28), colour, -40, 0, nebula), 0, -2) + mirrored(wing)
            + metal("M-13,22 Q0,27 13,22 L8,34 L21,43 H-21 L-8,34Z")
            + gem(0, 33, 6, colour, "lozenge", pointed, 0.9, glint=False))


ESSENCES = [moon_dew, quick_sand, morning_light, war_fire, bottled_storm, ringed_draught, frost_spirit,
            deep_tide, shade_lantern, apple_of_discord, far_ember]


def essence_picture(kind, size):
    colour = PLANET_COLOURS[kind]
    drawing = contoured(place(ESSENCES[kind - 1](colour), size / 2, size / 2, size / 104), 0.7)
    glints = place(sparkles([(15, 20, 5), (90, 86, 4)], lighter(colour, 0.85)), scale=size / 100)
    return glints + haloed(drawing, lighter(colour, 0.2), size / 48, 0.8)


@picture("ess0", (100, 100), "essences", (PARCHMENT, SLATE))
@picture("ess0_50", (50, 50), "essences_small", (PARCHMENT, SLATE), scale=0.5)
def empty_socket():
    hollow = radial("#6a5644", "#54402f", "#2c1d12", centre=(0.56, 0.6), radius=0.6)
    plus = "M-5,-17 H5 V-5 H17 V5 H5 V17 H-5 V5 H-17 V-5 H-5Z"
    socket = (circle(0, 0, 39, polished(BRONZE), **ink(2.2)) + circle(0, 0, 30, hollow, **ink(1.8))
              + around(metal("M-7,-40 L0,-44 L7,-40 L4,-29 L0,-25 L-4,-29Z"), 4, 45)
              + around(ball(0, -34.5, 2, GOLD, 0.8), 4) + bevelled(plus, "#ffe9a8", 1.8))
    return shadowed(place(socket, 50, 49))


@picture("q_essence", (80, 80), "essences", (PARCHMENT, SLATE))
def veiled_essence():
    veil = ("M-7,-32 Q0,-37 7,-32 L9,-17 C28,-10 26,10 32,27 Q24,24 19,30 Q10,24 2,29 Q-8,21 -16,26 "
            "Q-24,22 -32,26 C-26,10 -28,-10 -9,-17Z")
    folds = line("M-7,-14 Q-19,2 -17,24 M7,-14 Q19,4 19,28", "#3c2278", 1.6, opacity=0.6)
    tie = cord("M-9,-18 Q0,-14 9,-18 q9,0 13,8", GOLD, 2.4, 1.1) + ball(22.5, -8.5, 2.8, GOLD, 1)
    flask = circle(0, 12, 23, radial(WHITE, WHITE, "#5fe0f0"), **ink(LINE))
    drawing = contoured(place(flask + bevelled(veil, "#7a52d0", LINE, 1.8) + folds + tie, 40, 40), 0.7)
    return (haloed(drawing, "#c8a8ff", 1.8, 0.8) + question_mark(40, 45, 28, "#ffe27a")
            + sparkles([(13, 20, 5), (68, 16, 3.5)]))


@picture("essence_bg", (110, 110), "essences", (PARCHMENT, SLATE))
def essence_glow():
    return place(glow(0, 0, 55, "#fff6d0", 0.95) + rays(55, 12, WHITE, 0.75, 0.45), 55, 55)


for number in PLANET_COLOURS:
    add(f"ess{number}", (100, 100), partial(essence_picture, number, 100), "essences", (PARCHMENT, SLATE))
    add(f"ess{number}_50", (50, 50), partial(essence_picture, number, 50), "essences_small",
        (PARCHMENT, SLATE))
