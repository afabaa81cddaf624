"""The eleven heavenly bodies of the amulets, drawn about the origin with a radius of RADIUS."""

from ..palette import INK, WHITE, darker, lighter
from ..shapes import highlight, ink
from ..svg import blurred, circle, clipped, ellipse, group, line, path, place, radial
from .minerals import blob, oval, scatter

RADIUS = 44


def globe(colour, surface=""):
    night = radial((0, WHITE, 0.3), (0.42, WHITE, 0), (0.6, "#1c1040", 0), (1, "#1c1040", 0.62),
                   centre=(0.36, 0.32), radius=0.76)
    backlight = place(circle(0, 0, RADIUS + 2, stroke=lighter(colour, 0.6), stroke_width=4, opacity=0.55), -2,
                      -2)
    return (circle(0, 0, RADIUS, colour)
            + clipped(surface + circle(0, 0, RADIUS, night) + backlight, oval(RADIUS, RADIUS))
            + highlight(-19, -27, 11, 5, opacity=0.7) + circle(0, 0, RADIUS, **ink(1.8)))


def craters(colour, seed, count, size):
    def crater(x, y, radius):
        return (circle(x + 0.7, y + 0.9, radius + 0.6, lighter(colour, 0.55))
                + circle(x, y, radius, darker(colour, 0.36))
                + circle(x + radius * 0.16, y + radius * 0.2, radius * 0.76, darker(colour, 0.15)))
    return group(crater(x, y, size * (0.35 + 0.75 * share ** 2))
                 for x, y, share in scatter(seed, count, RADIUS))


def patches(colour, spots, opacity=0.8):
    """Ragged regions, each (x, y, width, height)."""
    return group((place(path(blob(seed, width, height, 17, 0.34), colour), x, y)
                  for seed, (x, y, width, height) in enumerate(spots)), opacity=opacity)


def belts(stripes, ripple=0):
    """Cloud belts, each (y, width, colour)."""
    return group(line(f"M-48,{y - 3} q12,{3 + ripple} 24,4 t24,2 t24,-2 t24,-4", colour, width)
                 for y, width, colour in stripes)


def ringed(body, rings, flatness, angle):
    """A body inside rings, each (radius, width, colour)."""
    def half(side):
        arcs = [(f"M{-radius},0 A{radius},{radius} 0 0 {side} {radius},0", width, colour)
                for radius, width, colour in rings]
        strokes = group((line(arc, INK, width + 5) for arc, width, _ in arcs),
                        (line(arc, colour, width) for arc, width, colour in arcs), stroke_linecap="butt")
        return place(strokes, scale=(1, flatness), angle=angle)
    return half(1) + body + half(0)


def moon(colour):
    seas = patches(darker(colour, 0.22),
                   [(-14, -14, 17, 13), (12, -20, 11, 9), (20, 0, 12, 11), (-22, 10, 9, 13)])
    return globe(lighter(colour, 0.3), seas + craters(colour, 2, 11, 7.5))


def mercury(colour):
    plains = patches(lighter(colour, 0.3), [(10, -14, 22, 16), (-18, 18, 16, 12)])
    return globe(colour, plains + craters(colour, 7, 26, 6))


def venus(colour):
    clouds = belts([(-32, 7, "#fff2b0"), (-17, 5, "#f0a428"), (-5, 8, "#fff2b0"), (11, 6, "#f0a428"),
                    (24, 6, "#ffe88a"), (36, 6, "#e08a1c")], ripple=11)
    return globe(colour, place(blurred(clouds, 1), angle=-24))


def mars(colour):
    highlands = patches("#8c2418", [(-22, 2, 24, 11), (6, 10, 18, 8), (24, -2, 12, 20), (-4, 27, 15, 6)],
                        0.65)
    caps = patches(WHITE, [(3, -42, 22, 11), (-4, 45, 16, 7)], 0.95)
    return globe(colour,
                 patches("#ff8a4c", [(-4, -18, 30, 11), (20, 26, 16, 8)]) + highlands
                 + craters(colour, 4, 11, 4) + caps)


def jupiter(colour):
    clouds = belts([(-36, 8, "#b8642c"), (-25, 7, "#ffe8c4"), (-13, 8, "#c8561c"), (-2, 9, "#fff0d6"),
                    (16, 7, "#b84c1c"), (27, 6, "#ffe0b0"), (38, 7, "#a85c2c")], ripple=3)
    spot = (ellipse(13, 16, 15, 10, "#ffe8c4") + ellipse(13, 16, 12, 7.4, "#d8301c")
            + ellipse(13, 16, 6, 3.2, "#ff7a4c"))
    return globe(colour, clouds + spot)


def saturn(colour):
    clouds = belts([(-32, 8, colour), (-17, 6, "#fff6c8"), (-4, 7, "#cdb850"), (12, 6, "#fff6c8"),
                    (28, 9, colour)])
    return ringed(place(globe("#e8dc82", place(clouds, angle=-20)), scale=0.86),
                  [(54, 13, "#d8b860"), (70, 13, "#fff0b8")], 0.32, -20)


def uranus(colour):
    haze = belts([(-28, 16, lighter(colour, 0.55)), (-6, 5, lighter(colour, 0.3)),
                  (22, 9, darker(colour, 0.1))])
    return ringed(globe(colour, place(blurred(haze, 2), angle=-76)), [(59, 8, "#e6fffc")], 0.3, -76)


def neptune(colour):
    winds = belts([(-28, 8, lighter(colour, 0.25)), (4, 10, darker(colour, 0.16)),
                   (27, 7, lighter(colour, 0.2))],
                  3)
    storm = ellipse(12, 14, 16, 9, lighter(colour, 0.3)) + ellipse(12, 14, 13, 7, darker(colour, 0.42))
    cirrus = line("M-40,-14 q16,7 36,6 M-6,-24 q16,1 30,-4 M14,-4 q14,-1 26,-6 M-30,22 q10,4 20,4", "#cfe6ff",
                  1.8)
    return globe(colour, place(blurred(winds + storm, 1) + blurred(cirrus, 0.5), angle=-14))


def pluto(colour):
    heart = path("M8,2 C16,-12 38,-4 32,14 Q26,28 8,36 Q-8,26 -12,14 C-16,-2 0,-8 8,2Z", "#fff0e6",
                 opacity=0.85)
    ground = patches(darker(colour, 0.5), [(-30, 18, 20, 14), (36, 26, 12, 10), (-8, -24, 14, 6)])
    charon = globe("#b0a8bc", patches("#7a4a4c", [(0, -36, 26, 16)]) + craters("#b0a8bc", 3, 6, 10))
    return globe("#b48ad8", ground + craters("#b48ad8", 9, 7, 4) + heart) + place(charon, 39, -35, 0.38)


def eris(colour):
    frost = patches(WHITE, [(-12, -16, 24, 14), (20, 14, 14, 12), (-18, 24, 12, 7)], 0.7)
    cracks = line("M-42,-2 l16,4 10,-6 14,10 16,-8 10,4 20,-8 M-2,6 l-4,16 8,10 -2,12 M14,-2 "
                  "l4,-18 -6,-10 4,-12",
                  darker(colour, 0.2), 1.6)
    return globe(lighter(colour, 0.45), frost + cracks)


def sedna(colour):
    ice = (patches("#f0505c", [(-12, -14, 22, 14), (16, 20, 16, 9)])
           + patches("#5c0a30", [(22, -8, 14, 12), (-20, 22, 16, 10)]))
    return globe(colour, ice + craters(colour, 11, 9, 5.5))


PLANETS = [moon, mercury, venus, mars, jupiter, saturn, uranus, neptune, pluto, eris, sedna]
