"""The cheerful miner: his head, his bust and his whole figure."""

from .facets import gem
from .items.pickaxes import pickaxe
from .palette import GOLD, INK, LEATHER, RUBY, STEEL, WHITE, darker, lighter
from .registry import picture
from .shapes import (bevelled, box, domed, glow, ground_shadow, highlight, ink, lit, polished, shadowed,
                     solid, sparkles)
from .svg import circle, clipped, ellipse, group, line, mirrored, path, place, radial, rect

SKIN = "#f9c49a"
BLUSH = "#f2846e"
GINGER = "#cf6424"
HELMET = "#fcc01e"
SHIRT = "#de4434"
DENIM = "#3677c8"
LAMPLIGHT = "#fff3a6"


def _eyes():
    def eye(x):
        return (ellipse(x, -2, 4.3, 5.2, WHITE, **ink(0.9)) + ellipse(x * 0.92, -1.5, 2.8, 3.6, "#27456e")
                + ellipse(x * 0.92, -1.4, 1.7, 2.3, "#10141f") + circle(x * 0.92 - 1, -3.1, 1.2, WHITE))
    return eye(-8) + eye(8)


def _face(hair):
    ears = mirrored(ellipse(-20, 2, 4.4, 5.4, darker(SKIN, 0.06), **ink()))
    face = "M-19,-16 H19 Q22,22 0,22 Q-22,22 -19,-16Z"
    shade = ellipse(1, -15, 26, 7.5, darker(SKIN, 0.3), opacity=0.5)
    cheeks = mirrored(glow(-13, 5.5, 6.5, BLUSH, 0.95))
    brows = mirrored(path("M-14.5,-7 Q-10,-13 -3,-9.6 Q-9,-9.4 -14.5,-7Z", hair, stroke=darker(hair, 0.5)))
    return (ears + path(face, lit(SKIN, 0.14)) + clipped(shade + cheeks, face) + path(face, **ink())
            + _eyes() + brows)


def _beard(hair):
    beard = ("M-19.5,1 Q-25,9 -21,16 Q-23,24 -15,26 Q-13,33 -6,32 Q0,38 6,32 Q13,33 15,26 Q23,24 21,16 "
             "Q25,9 19.5,1 Q17,10 9,10 H-9 Q-17,10 -19.5,1Z")
    curls = mirrored(line("M-17,17 q0,4 3,6 M-9,25 q0,3 3,4 M0,28 v4", darker(hair, 0.4), 1))
    smile = "M-10,12 H10 Q9,24 0,24 Q-9,24 -10,12Z"
    inside = ellipse(0, 24, 6, 4, "#f0706a") + path("M-10,11 H10 V15.5 Q0,19.5 -10,15.5Z", WHITE)
    moustache = mirrored(path("M0,7 Q-7,5 -11,9 Q-14,11 -17,8.5 Q-16,15.5 -9,14.6 Q-3,14.4 0,11Z",
                              lighter(hair, 0.16), **ink(1.1)))
    return (bevelled(beard, hair) + curls + path(smile, "#5d1616") + clipped(inside, smile)
            + path(smile, **ink(1.1)) + moustache)


def _helmet(colour):
    dome = path("M-22,-14 Q-22,-36 0,-36 Q22,-36 22,-14Z", domed(colour), **ink())
    ridge = path("M-5,-20 V-36 Q0,-39 5,-36 V-20Z", lit(colour), **ink(1.2))
    strap = path("M-21.4,-21 Q0,-26 21.4,-21 L22,-16 H-22Z", darker(LEATHER, 0.15), **ink(1))
    brim = bevelled("M-26,-10 Q-28,-15 -21,-16.5 Q0,-20.5 21,-16.5 Q28,-15 26,-10 Q0,-16.5 -26,-10Z", colour,
                    depth=0.8)
    lamp = (circle(0, -25, 7.4, polished(STEEL), **ink(1.4))
            + circle(0, -25, 4.9, radial((0.3, WHITE), (1, "#ffdf52")), **ink(0.7))
            + glow(0, -25, 12, LAMPLIGHT, 0.55))
    return dome + highlight(-13, -28, 5, 2.2, -45, 0.9) + ridge + strap + brim + lamp


def head(x, y, size, helmet=HELMET, hair=GINGER):
    """The head, `size` high from helmet to beard, about x, y."""
    nose = ellipse(0, 5, 5.2, 4.3, domed("#f7a283"), **ink(1.1)) + highlight(-1.6, 3.4, 1.8, 1.1)
    return place(_face(hair) + _beard(hair) + nose + _helmet(helmet), x, y, size / 74)


def _checked(data, colour):
    """Path data filled with flannel."""
    stripes = " ".join(f"M{at},-60 V60 M-60,{at} H60" for at in range(-42, 43, 7))
    weave = line(stripes, darker(colour, 0.45), 2.2, opacity=0.3)
    return path(data, lit(colour)) + clipped(weave, data) + path(data, **ink())


def bust(x, y, size, helmet=HELMET, hair=GINGER, shirt=SHIRT):
    """Head and shoulders, filling a square of side `size` about x, y."""
    shoulders = _checked("M-35,43 Q-37,14 -14,12 H14 Q37,14 35,43 Q0,50 -35,43Z", shirt)
    overalls = solid("M-23,14.5 L-15,12 L-13,32 H13 L15,12 L23,14.5 L21,45.3 Q0,47.8 -21,45.3Z", DENIM)
    buttons = mirrored(circle(-17, 36, 2.8, domed(GOLD), **ink(1)))
    return place(shoulders + overalls + buttons + head(0, -7, 80, helmet, hair), x, y, size / 100)


def _legs():
    boot = (solid("M-3.5,37 H-15 V39 Q-23,39 -23,45.5 H-3.5Z", LEATHER, 1.4)
            + rect(-23.6, 44.6, 20.8, 2.8, darker(LEATHER, 0.55), 1.2, **ink(1))
            + highlight(-17.5, 41.6, 2.6, 1, -20, 0.55))
    cuff = box(-16.5, 34, 14.4, 4.4, lighter(DENIM, 0.35), 1.8, 1.2)
    return mirrored(boot) + solid("M-17,20 H17 L15.5,35 H3 L0,30 L-3,35 H-15.5Z", DENIM, 1.4) + mirrored(cuff)


def _torso(shirt):
    body = _checked("M-13,-4 H13 Q20,8 18,22 H-18 Q-20,8 -13,-4Z", shirt)
    bib = solid("M-13,-2 H-8 V8 H8 V-2 H13 L12.5,13 Q14,18 18,19 V23 H-18 V19 Q-14,18 -12.5,13Z", DENIM, 1.2)
    buttons = mirrored(circle(-9.8, 13, 1.7, domed(GOLD), **ink(0.7)))
    belt = solid("M-18.5,20 Q0,23 18.5,20 V25 Q0,28 -18.5,25Z", darker(LEATHER, 0.2), 1.2)
    buckle = rect(-4.5, 20.2, 9, 7.6, polished(GOLD), 1.6, **ink(1)) + rect(-2, 22.6, 4, 2.8, INK, 0.6)
    return body + bib + buttons + belt + buckle


def _fist(x, y):
    return (rect(x - 5, y - 4.8, 10, 9.6, lit(SKIN, 0.16), 4, **ink(1.3))
            + line(f"M{x},{y - 1.6} h4.4 M{x},{y + 1.6} h4.4", darker(SKIN, 0.45), 0.8))


def figure(x, y, size, shirt=SHIRT, find=RUBY):
    """The whole miner holding up his find, filling a square of side `size` about x, y."""
    arms = mirrored(_checked("M-13,-2 Q-20,1 -23,6 L-29,1 L-35,8 Q-28,19 -21,17 Q-17,16 -14,12Z", shirt))
    tool = pickaxe(-32, -4, 45, angle=-6) + _fist(-31, 6)
    prize = (glow(35, -9, 15, lighter(find, 0.5), 0.7) + gem(35, -8, 10, find, outline=1.2)
             + place(_fist(0, 0), 32.5, 4, angle=-75) + sparkles([(44, -22, 4), (30, -23, 2.4)], LAMPLIGHT))
    tilted_head = place(head(0, -17, 60), 1, 0, angle=-5)
    return place(group(_legs(), arms, _torso(shirt), tool, tilted_head, prize), x, y, size / 100)


@picture("get_free_worker_100", (100, 100), sheet="miner")
def free_worker():
    return ground_shadow(53, 95, 32, 5) + shadowed(figure(54, 49, 94))


@picture("get_free_worker_50", (50, 50), sheet="miner")
def small_free_worker():
    return shadowed(bust(25, 24.5, 49))
