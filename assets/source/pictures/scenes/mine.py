"""The rocky hill with its timbered entrance."""

from ..facets import gem
from ..palette import AMETHYST, AQUAMARINE, EMERALD, RUBY, SKY, darker, lighter, mix
from ..registry import picture
from ..shapes import glow, ground_shadow, shadowed, sparkles
from ..svg import group, line, linear, mirrored, place, polygon, radial, rect
from .carpentry import PINEWOOD, TIMBER, beam, bolts, strap
from .plants import bush, flower, pine, toadstool, tuft, turf
from .rocks import SANDSTONE, cliff, crystals, nuggets, stone

CANVAS = (420, 260)
DOORSTEP = (210, 226)

PALE, WARM, COOL = lighter(SANDSTONE, 0.14), mix(SANDSTONE, "#cf9f72", 0.4), mix(SANDSTONE, "#9a94a8", 0.4)
SUMMIT = (
    ([(166, 88), (174, 44), (196, 26), (232, 24), (252, 46), (262, 92), (215, 106)], PALE),
    ([(236, 104), (244, 68), (272, 60), (296, 78), (306, 126), (266, 132)], COOL),
    ([(122, 112), (130, 72), (152, 56), (182, 64), (194, 108), (160, 126)], WARM),
)
SHOULDERS = (
    ([(258, 142), (274, 112), (318, 106), (344, 126), (354, 180), (310, 196), (262, 184)], WARM),
    ([(86, 164), (94, 118), (114, 100), (152, 102), (168, 134), (156, 178), (112, 184)], PALE),
    ([(146, 134), (160, 96), (204, 80), (250, 88), (276, 122), (270, 176), (152, 176)], SANDSTONE),
)
FOOT = (
    ([(316, 224), (324, 180), (350, 162), (378, 176), (394, 220), (360, 227)], COOL),
    ([(246, 226), (246, 176), (280, 164), (318, 174), (336, 204), (330, 228)], SANDSTONE),
    ([(112, 226), (114, 176), (136, 156), (172, 162), (178, 226), (146, 230)], COOL),
    ([(66, 222), (74, 184), (94, 164), (120, 172), (134, 204), (126, 229), (92, 229)], WARM),
)


def tunnel():
    """The dark gallery, 68 wide and 76 high, above its doorstep at the origin."""
    dark = rect(-36, -78, 72, 78, radial("#0d0709", "#1c1010", "#3f281b", centre=(0.5, 0.55), radius=0.7))
    floor = polygon([(-36, 1), (-9, -30), (9, -30), (36, 1)], linear("#170d0c", "#5d4028", "#c29c62"))
    frames = (line(f"M{-half},{foot} V{top} H{half} V{foot}", darker(TIMBER, shade), width,
                   stroke_linecap="butt")
              for half, foot, top, width, shade in ((11, -27, -52, 2.4, 0.8), (18, -19, -59, 3.4, 0.7),
                                                    (27, -9, -68, 4.6, 0.56)))
    glimmer = (glow(0, -38, 14, AQUAMARINE, 0.3)
               + sparkles([(-3, -42, 2.6), (5, -35, 1.8), (22, -44, 1.8), (-22, -33, 1.6)], "#b5f6ff"))
    return group(dark, floor, frames, glimmer)


def portal():
    """The timber frame round the tunnel."""
    posts = (beam((x, 0), (x, -78), 14) + strap(x, -22, 16, 5) + stone(x, 2, 10, COOL) for x in (-39, 39))
    knees = mirrored(beam((-36, -56), (-17, -78), 7, darker(TIMBER, 0.12)))
    lintel = beam((-66, -82), (66, -82), 16, PINEWOOD) + bolts((-39, -82), (39, -82), radius=2.3)
    return (shadowed(group(knees, posts, lintel), (2.5, 3), 1.6, 0.45)
            + gem(0, -82, 9.5, RUBY, "hexagon", outline=1.3))


def _hill():
    summit = (pine(160, 60, 34) + cliff(SUMMIT)
              + turf([(171, 46), (177, 38), (195, 24), (233, 22), (251, 42)], 12)
              + turf([(127, 74), (151, 54), (172, 58), (183, 65)]) + turf([(243, 68), (272, 58), (297, 77)])
              + pine(222, 31, 29) + tuft(198, 27, 8) + flower(207, 35) + flower(189, 41, "#ffe04d", 0.8))
    shoulders = (crystals(256, 94, 27, AMETHYST, 14) + cliff(SHOULDERS)
                 + turf([(91, 120), (113, 98), (140, 99), (153, 104)]) + bush(124, 104, 26)
                 + turf([(273, 112), (318, 104), (334, 115)], 6))
    foot = (crystals(112, 170, 30, AQUAMARINE, -12) + cliff(FOOT)
            + turf([(327, 176), (350, 160), (379, 175)], 8) + turf([(71, 186), (93, 162), (108, 166)], 7))
    return summit + shoulders + foot


def _treasure():
    return (nuggets(214, 64, -12) + nuggets(296, 196, 14) + nuggets(130, 138, -24)
            + gem(156, 88, 5, EMERALD, "emerald", outline=1, angle=20)
            + gem(196, 120, 4, RUBY, "trillion", outline=1, angle=-15)
            + gem(358, 198, 4.5, AMETHYST, "hexagon", outline=1))


def _undergrowth():
    return (stone(58, 227, 13, PALE) + crystals(331, 228, 22, RUBY, 6) + bush(392, 226, 32)
            + stone(344, 231, 7) + stone(146, 233, 5, WARM) + stone(273, 232, 5, PALE)
            + toadstool(134, 232, 10)
            + group(tuft(x, y, 10) for x, y in ((44, 229), (80, 231), (118, 232), (290, 231), (366, 230))))


@picture("mine", CANVAS, sheet="mine", on=SKY)
def mine():
    return (ground_shadow(228, 227, 190, 15, 0.4) + _hill() + _treasure()
            + place(tunnel() + portal(), *DOORSTEP) + _undergrowth())
