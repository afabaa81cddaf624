"""A small SVG builder. A drawing is a string, and drawings are joined with `+`.

Keyword arguments become attributes, with dashes for underscores. Gradients, clips and filters are named after
their content, and `document` writes out the ones that a drawing refers to.
"""

import hashlib
import math
import re

_definitions = {}


def _text(value):
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    pairs = (f' {name.replace("_", "-")}="{_text(value)}"'
             for name, value in attributes.items() if value is not None)
    return f"<{tag}{''.join(pairs)}>{_join(children)}</{tag}>"


def _join(children):
    return "".join(child if isinstance(child, str) else _join(child) for child in children)


def define(tag, *children, **attributes):
    """Stores a gradient, clip, mask or filter and returns the reference to it."""
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def _used_definitions(drawing, found):
    for name in re.findall(r"url\(#(\w+)\)", drawing):
        if name not in found:
            found[name] = _definitions[name]
            _used_definitions(found[name], found)
    return found


def document(drawing, size):
    width, height = size
    return element("svg", element("defs", _used_definitions(drawing, {}).values()), drawing,
                   xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                   viewBox=f"0 0 {width} {height}", stroke_linejoin="round", stroke_linecap="round",
                   color_interpolation_filters="sRGB")


# Geometry. Angles are in degrees, clockwise from the right.

def polar(radius, angle, centre=(0, 0)):
    turn = math.radians(angle)
    return centre[0] + radius * math.cos(turn), centre[1] + radius * math.sin(turn)


def between(start, end, share=0.5):
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def _pair(point):
    return f"{_text(point[0])},{_text(point[1])}"


def through(points, closed=True):
    """Path data of straight lines through the points."""
    return "M" + " L".join(map(_pair, points)) + ("Z" if closed else "")


def rounded(points):
    """Path data of a smooth closed curve inside the polygon."""
    middles = [between(a, b) for a, b in zip(points, [*points[1:], points[0]])]
    curves = (f"Q{_pair(corner)} {_pair(middle)}" for corner, middle in zip(points, middles))
    return f"M{_pair(middles[-1])} {' '.join(curves)}Z"


# Elements.

def path(data, fill="none", **attributes):
    return element("path", d=data, fill=fill, **attributes)


def polygon(points, fill="none", **attributes):
    return path(through(points), fill, **attributes)


def line(data, colour, width=1, **attributes):
    """A stroke along path data, or through a list of points."""
    data = data if isinstance(data, str) else through(data, closed=False)
    return path(data, stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def rect(x, y, width, height, fill="none", radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def group(*children, **attributes):
    """Children are drawings, or lists or generators of drawings."""
    return element("g", *children, **attributes)


# Transforms.

def place(drawing, x=0, y=0, scale=1, angle=0):
    """Scales (by a number or a pair) and turns a drawing about its origin, then moves that to x, y."""
    factors = _pair(scale) if isinstance(scale, tuple) else _text(scale)
    return group(drawing, transform=f"translate({_pair((x, y))}) rotate({_text(angle)}) scale({factors})")


def mirrored(drawing, axis=0):
    """A drawing together with its reflection in the vertical line x = axis."""
    return group(place(drawing, 2 * axis, scale=(-1, 1)), drawing)


def around(drawing, count, start=0):
    """Copies of a drawing turned evenly about the origin."""
    return group(place(drawing, angle=start + 360 * index / count) for index in range(count))


# Paints. A stop is a colour, (offset, colour) or (offset, colour, opacity).

def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """Runs from top to bottom by default; points are shares of the shape's box unless `absolute`."""
    return define("linearGradient", _join(_stops(stops)), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    return define("radialGradient", _join(_stops(stops)), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)


# Effects.

def clipped(drawing, shape):
    """The part of a drawing inside a shape: path data, or ungrouped elements."""
    return group(drawing, clip_path=define("clipPath", shape if shape.startswith("<") else path(shape)))


def filtered(drawing, *primitives):
    """Applies filter primitives, with room for the effect all round the drawing."""
    region = dict(filterUnits="userSpaceOnUse", x=-1000, y=-1000, width=3000, height=3000)
    return group(drawing, filter=define("filter", *primitives, **region))


def blurred(drawing, radius):
    return filtered(drawing, element("feGaussianBlur", stdDeviation=radius))


def faded(drawing, opacity):
    return group(drawing, opacity=opacity)
