"""The forms that stones take besides the cut ones: rocks, crystals, and polished or banded pebbles.

All are drawn about the origin with thin lines; whoever uses them adds the heavy contour.
"""

import itertools
import math
import random

import numpy

from ..facets import facet, gem
from ..palette import WHITE, darker, lighter, mix, tone
from ..shapes import domed, highlight, ink, sparkle
from ..svg import between, circle, clipped, group, line, linear, path, place, polar, polygon, radial, rounded

THIN = 0.8
SUNLIGHT = numpy.array([-0.5, -0.66, 0.56])
GOLDEN_RATIO = (1 + 5 ** 0.5) / 2

CUBE = list(itertools.product((-1, 1), repeat=3))
OCTAHEDRON = [(1, 0, 0), (-1, 0, 0), (0, 1.14, 0), (0, -1.14, 0), (0, 0, 1), (0, 0, -1)]
DODECAHEDRON = CUBE + [numpy.roll((0, a / GOLDEN_RATIO, b * GOLDEN_RATIO), shift)
                       for a in (-1, 1) for b in (-1, 1) for shift in range(3)]


def cut(colour, outline, style=None, angle=0, radius=20.5, at=(0, 0), glint=True):
    return gem(*at, radius, colour, outline, style, THIN / 2, angle, glint)


def _front_faces(vertices):
    """The corners and the normal of each face of the convex hull that looks at the viewer."""
    faces = {}
    for a, b, c in itertools.permutations(vertices, 3):
        normal = numpy.cross(b - a, c - a)
        if normal[2] <= 1e-6:
            continue
        normal /= numpy.linalg.norm(normal)
        heights = (vertices - a) @ normal
        if heights.max() < 1e-6:
            faces[tuple(numpy.flatnonzero(heights > -1e-6))] = normal
    for members, normal in faces.items():
        corners = vertices[list(members), :2]
        x, y = corners.mean(axis=0)
        yield sorted(corners.tolist(), key=lambda corner: math.atan2(corner[1] - y, corner[0] - x)), normal


def _face(corners, colour, light, inset):
    x, y = numpy.mean(corners, axis=0).tolist()
    paint = linear(tone(colour, light + 0.16), tone(colour, light - 0.1), end=(1, 1))
    face = polygon(corners, paint, stroke=tone(colour, light + 0.24), stroke_width=0.4)
    if not inset:
        return face
    inner = [between((x, y), corner, inset) for corner in corners]
    return face + polygon(inner, linear(tone(colour, light - 0.14), tone(colour, light + 0.42), end=(1, 1)))


def polyhedron(vertices, colour, scale=1, yaw=0, pitch=0, inset=0):
    """The convex solid round points in space. An `inset` face makes it look clear."""
    (cos_yaw, sin_yaw), (cos_pitch, sin_pitch) = polar(1, yaw), polar(1, pitch)
    turn = numpy.array([[cos_yaw, 0, -sin_yaw], [0, 1, 0], [sin_yaw, 0, cos_yaw]])
    tilt = numpy.array([[1, 0, 0], [0, cos_pitch, -sin_pitch], [0, sin_pitch, cos_pitch]])
    faces = list(_front_faces(numpy.array(vertices, float) @ turn @ tilt * scale))
    return group((polygon(corners, **ink(THIN * 1.6)) for corners, _ in faces),
                 (_face(corners, colour, 0.75 * float(normal @ SUNLIGHT) - 0.28, inset)
                  for corners, normal in faces))


def rock(colour, seed, width=21, height=18):
    """A chipped lump with one flat face; each seed gives another."""
    chance = random.Random(seed)
    vertices = []
    for count, radius, depth, shift in ((7, 1, 0, 0), (5, 0.56, 0.6, -0.12)):
        start = chance.uniform(0, 360)
        for index in range(count):
            angle = start + 360 * index / count + chance.uniform(-14, 14)
            x, y = polar(radius * chance.uniform(0.88, 1.1), angle, (shift, shift))
            vertices.append((x * width, min(y, 0.86) * height, depth * height))
    return polyhedron(vertices, colour)


def heap(colour, lumps):
    """Rocks from back to front, each (x, y, radius)."""
    return group(place(rock(colour, seed, radius, radius * 0.94), x, y)
                 for seed, (x, y, radius) in enumerate(lumps, 1))


def crystal(colour, length, width, x=0, y=0, angle=0, taper=0.7):
    """A six-sided prism that grows upwards from x, y."""
    half, shoulder = width / 2, width * 0.72 - length
    tip, foot = (0, -length), (0, width * 0.3)
    top = [(-half, shoulder), (-half * 0.42, shoulder + width * 0.14), (half * 0.42, shoulder + width * 0.14),
           (half, shoulder)]
    bottom = [(u * taper, v - shoulder) for u, v in top]
    drawing = polygon([tip, top[3], bottom[3], foot, bottom[0], top[0]], darker(colour), **ink(THIN * 1.6))
    for index, light in enumerate((0.42, 0.04, -0.36)):
        paint = linear(tone(colour, light + 0.16), tone(colour, light - 0.18))
        drawing += polygon([top[index], top[index + 1], bottom[index + 1], foot, bottom[index]], paint)
        drawing += facet([tip, top[index + 1], top[index]], colour, light + 0.34)
    return place(drawing + line([top[1], bottom[1]], WHITE, width * 0.05, opacity=0.7), x, y, angle=angle)


def cluster(colour, crystals):
    """Crystals from back to front, each (length, width, x, y, angle)."""
    return group(crystal(colour, *shape) for shape in crystals)


def cabochon(outline, colour, pattern="", shine=(-6, -9)):
    """A polished dome with a pattern under its gloss."""
    shade = radial((0.55, darker(colour, 0.6), 0), (1, darker(colour, 0.7), 0.6), centre=(0.4, 0.36),
                   radius=0.7)
    bounce = place(line(outline, lighter(colour, 0.7), 1.3, opacity=0.5), -1.3, -1.6)
    return (path(outline, domed(colour)) + clipped(pattern + path(outline, shade) + bounce, outline)
            + path(outline, **ink(THIN)) + (highlight(*shine, 5, 2.6, opacity=0.95) if shine else ""))


def blob(seed, width=22, height=20, corners=9, roughness=0.12):
    """Path data of an uneven round shape."""
    chance = random.Random(seed)
    points = (polar(1 + chance.uniform(-roughness, roughness), 360 * index / corners)
              for index in range(corners))
    return rounded([(x * width, y * height) for x, y in points])


def oval(width, height):
    return f"M{-width},0 a{width},{height} 0 1 1 {2 * width},0 a{width},{height} 0 1 1 {-2 * width},0Z"


def bands(outline, colours, centre=(0, 0)):
    """The outline again and again, smaller each time, closing in on the centre."""
    shares = (index / len(colours) for index in range(len(colours)))
    return group(place(path(outline, colour), centre[0] * share, centre[1] * share, 1 - share)
                 for share, colour in zip(shares, colours))


def scatter(seed, count, reach):
    """Evenly strewn spots: x, y and a number between 0 and 1 to vary them by."""
    chance = random.Random(seed)
    for index in range(count):
        x, y = polar(reach * math.sqrt((index + 0.5) / count),
                     index * 137.5 + seed * 40 + chance.uniform(-14, 14))
        yield x, y, chance.random()


def flecks(seed, count, colour, size=1, reach=20):
    return group(circle(x, y, size * (0.45 + 0.65 * share), colour)
                 for x, y, share in scatter(seed, count, reach))


def opal_fire(seed, colours):
    """Flakes of changing colour."""
    flake = [(-3.6, -1.6), (0.6, -3.2), (3.8, -0.4), (1.4, 2.8), (-2.4, 2.2)]
    paints = itertools.cycle(linear((0, first, 1), (1, second, 0.35), end=(1, 1))
                             for first, second in zip(colours, [*colours[1:], colours[0]]))
    return group(place(polygon(flake, next(paints)), x, y, 0.7 + share * 0.6, share * 900)
                 for x, y, share in scatter(seed, 34, 22))


def profile_brilliant(colours, size=21):
    """A brilliant seen from the side. The colours run from left to right."""
    table = [(x * size, -0.72 * size) for x in (-0.56, -0.19, 0.19, 0.56)]
    girdle = [(x * size, -0.2 * size) for x in (-1, -0.62, 0, 0.62, 1)]
    point = (0, 0.95 * size)
    drawing = polygon([table[0], table[-1], girdle[-1], point, girdle[0]], colours[0], **ink(THIN))
    for index, light in enumerate((0.6, 0.25, 0.4, -0.12)):
        colour = colours[index * len(colours) // 4]
        left, right = girdle[index:index + 2]
        keel = ((left[0] + right[0]) * 0.3, size * 0.26)
        drawing += facet([left, table[index], right], colour, light)
        drawing += facet([left, right, point], colour, light - 0.42 - index * 0.04)
        drawing += facet([left, right, keel], colour, light - 0.16)
        if index < 3:
            drawing += facet([table[index], table[index + 1], right], mix(colour, WHITE, 0.3),
                             0.7 - index * 0.26)
    return drawing + sparkle(-size * 0.42, -size * 0.42, size * 0.36)
