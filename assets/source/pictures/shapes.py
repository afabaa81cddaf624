"""The house style: light from the upper left, an ink outline, a gradient, a highlight and a soft shadow."""

from .palette import INK, WHITE, darker, lighter
from .svg import (around, circle, clipped, element, ellipse, filtered, group, line, linear, path, place,
                  polar, radial, rect)

OUTLINE = 1.6


def ink(width=OUTLINE):
    """The attributes of an outline: `circle(0, 0, 9, GOLD, **ink())`."""
    return dict(stroke=INK, stroke_width=width)


def lit(colour, contrast=0.3):
    """The paint of a matt surface."""
    return linear(lighter(colour, contrast), darker(colour, contrast * 0.8), start=(0.25, 0), end=(0.75, 1))


def polished(colour):
    """The paint of shiny metal."""
    return linear((0, lighter(colour, 0.75)), (0.42, colour), (0.62, darker(colour, 0.24)),
                  (0.82, lighter(colour, 0.15)), (1, darker(colour, 0.3)), start=(0.15, 0), end=(0.85, 1))


def domed(colour):
    """The paint of something round."""
    return radial((0, lighter(colour, 0.6)), (0.5, colour), (1, darker(colour, 0.45)),
                  centre=(0.36, 0.3), radius=0.78)


def solid(data, colour, outline=OUTLINE):
    """Path data as a lit, outlined object."""
    return path(data, lit(colour), **ink(outline))


def bevelled(data, colour, outline=OUTLINE, depth=1.2, paint=lit):
    """Like `solid`, with a bright edge towards the light and a dark one away from it."""
    edges = (place(line(data, darker(colour, 0.4), 2 * depth, opacity=0.6), -depth * 0.6, -depth * 0.8)
             + place(line(data, lighter(colour, 0.75), 1.4 * depth, opacity=0.85), depth * 0.5, depth * 0.7))
    return path(data, paint(colour)) + clipped(edges, data) + path(data, **ink(outline))


def box(x, y, width, height, colour, radius=2, outline=OUTLINE):
    return rect(x, y, width, height, lit(colour), radius, **ink(outline))


def cord(data, colour, width, outline=OUTLINE):
    """An outlined rope, wire or rod along path data or points."""
    shine = place(line(data, lighter(colour, 0.6), width * 0.32), -width * 0.14, -width * 0.18)
    return line(data, INK, width + 2 * outline) + line(data, colour, width) + shine


def highlight(x, y, radius_x, radius_y, angle=-35, opacity=0.75):
    paint = linear((0, WHITE, opacity), (1, WHITE, opacity * 0.3))
    return place(ellipse(0, 0, radius_x, radius_y, paint), x, y, angle=angle)


def ball(x, y, radius, colour, outline=OUTLINE):
    return (circle(x, y, radius, domed(colour), **ink(outline))
            + highlight(x - radius * 0.33, y - radius * 0.42, radius * 0.34, radius * 0.22, opacity=0.95))


def glow(x, y, radius, colour, opacity=0.8):
    paint = radial((0, colour, opacity), (0.5, colour, opacity * 0.5), (1, colour, 0))
    return circle(x, y, radius, paint)


def ground_shadow(x, y, radius_x, radius_y, opacity=0.35):
    return ellipse(x, y, radius_x, radius_y, radial((0.55, INK, opacity), (1, INK, 0)))


def sparkle(x, y, radius, colour=WHITE):
    """A four-pointed glint."""
    rays = path("M0,-1 Q.12,-.12 1,0 Q.12,.12 0,1 Q-.12,.12 -1,0 Q-.12,-.12 0,-1Z", colour)
    return place(glow(0, 0, 0.7, colour, 0.6) + rays, x, y, radius)


def star_points(count, outer, inner, centre=(0, 0)):
    """The corners of a star with one point straight up."""
    return [polar(inner if index % 2 else outer, 180 * index / count - 90, centre)
            for index in range(2 * count)]


def rays(radius, count, colour, opacity=0.8, spread=0.5):
    """Beams that fade away from the origin; `spread` is the share of the circle that they cover."""
    (x, y), paint = polar(radius, 180 * spread / count), radial(
        (0.3, colour, opacity), (1, colour, 0), centre=(0, 0), radius=radius, absolute=True)
    return around(path(f"M0,0 L{x:.2f},{-y:.2f} L{x:.2f},{y:.2f}Z", paint), count, -90)


def question_mark(x, y, height, colour=WHITE, outline=OUTLINE):
    scale = height / 24
    mark = "M-5.2,-5.4 C-5.2,-12 5.4,-12 5.4,-5.4 C5.4,-1.4 0,-1.4 0,3 M0,9.8 v.1"
    return place(cord(mark, colour, 4.2, outline / scale), x, y, scale)


def _flooded(colour, opacity=1):
    """Filter primitives that paint the previous result in one colour."""
    return (element("feOffset", result="shape"),
            element("feFlood", flood_color=colour, flood_opacity=opacity),
            element("feComposite", in2="shape", operator="in"))


def _behind_source():
    return element("feComposite", **{"in": "SourceGraphic"}, operator="over")


def silhouette(drawing, colour):
    return filtered(drawing, *_flooded(colour))


def shadowed(drawing, offset=(0.8, 1.3), blur=0.8, opacity=0.38, colour=INK):
    """A drawing over its own soft shadow."""
    return filtered(drawing, element("feGaussianBlur", stdDeviation=blur),
                    element("feOffset", dx=offset[0], dy=offset[1]), *_flooded(colour, opacity),
                    _behind_source())


def haloed(drawing, colour, blur=3, opacity=0.9):
    """A drawing over a glow of its own shape."""
    return filtered(drawing, element("feGaussianBlur", stdDeviation=blur), _alpha(1.8),
                    *_flooded(colour, opacity), _behind_source())


def contoured(drawing, width=1, colour=INK, opacity=1):
    """A drawing with one line round all of it, however many parts it has."""
    return filtered(drawing, element("feGaussianBlur", stdDeviation=width * 0.75), _alpha(14, -0.8),
                    *_flooded(colour, opacity), _behind_source())


def _alpha(slope, intercept=0):
    return element("feComponentTransfer", element("feFuncA", type="linear", slope=slope, intercept=intercept))


def sparkles(spots, colour=WHITE):
    """Glints at each (x, y, radius)."""
    return group(sparkle(x, y, radius, colour) for x, y, radius in spots)
