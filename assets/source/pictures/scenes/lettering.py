"""The game's name, cut like gems: "Glimmer" in gold and "deep" in crystal."""

import math

from ..facets import edges, facing, gem
from ..palette import RUBY, WHITE, darker, tone
from ..shapes import sparkles
from ..svg import clipped, group, line, linear, path, place, polygon, through

# Each letter is 100 high: its clockwise outline, then any hole, anticlockwise.
LETTERS = {
    "G": ["20,0 64,0 78,14 78,33 52,33 52,25 33,25 28,30 28,70 33,75 52,75 52,66 41,66 41,45 78,45 78,86 "
          "64,100 20,100 0,80 0,20"],
    "L": ["0,0 29,0 29,73 58,73 58,100 0,100"],
    "I": ["0,32 29,32 29,100 0,100"],
    "M": ["0,0 29,0 46,34 63,0 92,0 92,100 65,100 65,52 53,77 39,77 27,52 27,100 0,100"],
    "E": ["0,0 60,0 60,25 28,25 28,38 53,38 53,61 28,61 28,75 60,75 60,100 0,100"],
    "R": ["0,0 54,0 72,17 72,46 61,58 77,100 47,100 36,67 28,67 28,100 0,100",
          "28,23 28,45 41,45 45,41 45,27 41,23"],
    "D": ["0,0 52,0 74,21 74,79 52,100 0,100", "28,25 28,75 40,75 46,69 46,31 40,25"],
    "P": ["0,0 54,0 72,17 72,52 54,69 28,69 28,100 0,100", "28,23 28,46 41,46 45,42 45,27 41,23"],
}
GILT = ("#fff7b8", "#ffd23a", "#f59318")
CRYSTAL = ("#eaffff", "#62e2f7", "#3b8cf0")
RIM = "#2a1230"
BEVEL = 5.5
SPACING = 8
ARCH = 0.00017  # How fast the line of letters drops away from its middle.


def _contours(letter):
    return [[tuple(map(float, pair.split(","))) for pair in contour.split()] for contour in LETTERS[letter]]


def _inset(contour, distance):
    """The contour with every edge moved into the letter."""
    def normal(start, end):
        length = math.dist(start, end)
        return (start[1] - end[1]) / length, (end[0] - start[0]) / length

    normals = [normal(*edge) for edge in edges(contour)]
    return [(x + (ax + bx) * reach, y + (ay + by) * reach)
            for (x, y), (ax, ay), (bx, by) in zip(contour, [normals[-1], *normals], normals)
            for reach in [distance / (1 + ax * bx + ay * by)]]


def _data(contours):
    return " ".join(map(through, contours))


def _cut(contours, colours):
    """A letter's bevels and polished face."""
    faces = [_inset(contour, BEVEL) for contour in contours]
    bevels = (polygon([*outer, *reversed(inner)], tone(colours[1], 0.2 + sun * (0.7 if sun > 0 else 0.55)))
              for contour, face in zip(contours, faces)
              for outer, inner in zip(edges(contour), edges(face)) for sun in [facing(*outer)])
    (x, top), bottom = min(contours[0], key=lambda point: point[1]), max(y for _, y in contours[0])
    gloss = polygon([(x - 99, top), (x + 99, top), (x + 99, top + (bottom - top) * 0.36),
                     (x - 99, top + (bottom - top) * 0.6)], WHITE, opacity=0.2)
    return group(bevels, path(_data(faces), linear(*colours)), clipped(gloss, _data(faces)))


def _set_on_arch():
    """Each letter's contours and colours, centred on the origin."""
    letters, cursor = [], 0
    for index, letter in enumerate("GLIMMERDEEP"):
        size = 1.24 if index == 0 else 1
        contours = [[(cursor + x * size, (y - 62) * size * 1.2) for x, y in contour]
                    for contour in _contours(letter)]
        letters.append((contours, GILT if index < len("GLIMMER") else CRYSTAL))
        cursor = max(x for x, _ in contours[0]) + SPACING
    middle = (cursor - SPACING) / 2

    def arched(contour):
        return [(x - middle, y + ARCH * (x - middle) ** 2) for x, y in contour]

    return [([arched(contour) for contour in contours], colours) for contours, colours in letters]


def game_name(x, y, width):
    letters = _set_on_arch()
    whole = " ".join(_data(contours) for contours, _ in letters)
    rim = (place(path(whole, colour, stroke=colour, stroke_width=thickness), 0, drop)
           for colour, thickness in (("#a98bf0", 29), (RIM, 24)) for drop in (0, 5, 10))
    sides = (place(path(_data(contours), darker(colours[2], 0.42)), 0, drop)
             for contours, colours in letters for drop in (10, 7, 4))
    fronts = (_cut(*letter) + line(_data(letter[0]), darker(letter[1][2], 0.6), 1.2) for letter in letters)
    dot = gem(-240, -57, 20, RUBY, "hexagon", outline=3.4)
    glints = sparkles([(-398, -58, 17), (-104, -71, 12), (142, -68, 15), (404, -36, 13)])
    return place(group(rim, sides, fronts, dot, glints), x, y, width / 870)
