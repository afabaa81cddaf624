"""Panels, cards, rows and bars. Text lies on nearly all of them, so their faces stay quiet."""

from functools import partial

from ..items.trinkets import meteorite_picture
from ..palette import (EARTH, GOLD, GREEN, INK, PARCHMENT, PARCHMENT_FRAME, RED, SKY, SLATE, STEEL, WHITE,
                       darker, lighter, mix)
from ..registry import add, picture
from ..shapes import bevelled, glow, ink, polished, rays, shadowed, solid, sparkles, star_points
from ..svg import (around, circle, clipped, group, line, linear, mirrored, path, place, polar, polygon,
                   radial, rect)
from .props import clock_face
from .surfaces import (BOARD, BRASS, CREAM, border, brass_corners, card, framed_panel, in_corners,
                       inner_shade, inset, panel)

TAN = "#e5bf76"
VELVET = "#6a3fa8"


def golden_panel(size):
    sunburst = place(rays(135, 14, WHITE, 0.16), size[0] / 2, size[1] / 2)
    return panel(size, "#f9da86", darker(GOLD, 0.06)) + sunburst + brass_corners(size, 22, GOLD)


def light_card(size, backing=""):
    return card(size, CREAM, mix(PARCHMENT, CREAM, 0.2), backing=backing)


def tan_card(size, backing=""):
    return card(size, mix(TAN, CREAM, 0.55), TAN, backing=backing)


def picture_row(size):
    """A row that is lit at the left, where its picture stands."""
    return tan_card(size, glow(29, size[1] / 2, 38, WHITE, 0.6))


def resource_row(size):
    """Halfway between light and dark, for black and white text alike."""
    return card(size, "#d6ab62", "#b07f3a", backing=glow(26, 24, 36, CREAM, 0.8))


def market_card(size):
    return tan_card(size, place(rays(34, 12, WHITE, 0.4), 50, 31) + glow(50, 31, 40, WHITE, 0.7))


def amulet_card(size):
    scroll = line("M8,26 V14 Q8,8 14,8 H26 M12,19 Q12,12 19,12", darker(PARCHMENT_FRAME, 0.15), 1.5)
    return light_card(size, in_corners(scroll, (size[0], size[1] - 1)))


def pickaxe_card(size):
    spotlight = place(rays(92, 14, SKY, 0.08) + glow(0, 0, 90, "#9cc2ea", 0.5), size[0] / 2, 72)
    return group(
        inset(size, 1, linear(lighter(SLATE, 0.08), darker(SLATE, 0.3)), 9),
        inner_shade(size, 5, 9, darker(SLATE, 0.7), depth=6, opacity=0.6),
        clipped(spotlight, inset(size, 5)),
        border(size, 1.5, 3.5, linear(lighter(STEEL, 0.2), darker(STEEL, 0.45)), 9),
        border(size, 5, 1, darker(SLATE, 0.6), 9),
        border(size, 0, 2, INK, 9),
        brass_corners(size, 20))


def card_cover(size):
    return inset(size, 0, "#70747c", 9, opacity=0.6)


def price_row(colour, size):
    return (card(size, mix(colour, CREAM, 0.88), mix(colour, CREAM, 0.72), outline=darker(colour, 0.4))
            + border((size[0], size[1] - 1), 1.5, 2, colour, 8))


def meteorite_counter(size):
    return panel(size) + place(meteorite_picture(44), 10, 8)


def timer_plate(size):
    return light_card(size) + shadowed(clock_face(19, 17.5, 12), blur=0.5)


def thin_frame(size):
    return border(size, 0, 4, INK, 8) + border(size, 1, 2, polished(BRASS), 8)


def divider(size):
    def rule(y, colour):
        return rect(0, y, size[0], 2, linear((0, colour, 0), (0.08, colour), (0.92, colour), (1, colour, 0),
                                             end=(1, 0)))
    return rule(0, darker(PARCHMENT_FRAME, 0.3)) + rule(2, CREAM)


def groove(size):
    return inset(size, 0, linear(darker(TAN, 0.5), darker(TAN, 0.2)), 3)


def bar_frame(size):
    return inset(size, 1, CREAM, 4) + inner_shade(size, 2, 4, depth=4) + border(size, 0, 2, INK, 4)


def bar_fill(size):
    fresh = lighter(GREEN, 0.22)
    return rect(0, 0, *size, linear((0, lighter(fresh, 0.6)), (0.42, lighter(fresh, 0.2)), (0.46, fresh),
                                    (0.88, GREEN), (1, darker(GREEN, 0.2))))


def ribbon(size):
    tail = (solid("M40,10 H2 L12,24 L2,38 H40Z", PARCHMENT_FRAME)
            + path("M24,32 L40,38 V32Z", darker(BOARD, 0.2), **ink(1.2)))
    band = rect(24, 1, size[0] - 48, 32, linear(lighter(CREAM, 0.5), mix(CREAM, PARCHMENT, 0.6)), 3, **ink())
    hems = (rect(29, y, size[0] - 58, 1, PARCHMENT_FRAME) for y in (4, 29))
    return group(mirrored(tail, size[0] / 2), band, hems)


# Names, size and drawing; a drawing takes the size.
PANELS = [
    ("fon3_4", (630, 325), panel),
    ("fon_2scr", (435, 325), panel),
    ("poproshaika_fon", (614, 112), panel),
    ("buy_new_kirka_fon", (630, 430), panel),
    ("award_fon_1", (300, 230), framed_panel),
    ("normal_price_bg", (300, 280), partial(panel, colour=mix(PARCHMENT, CREAM, 0.6))),
    ("bonus_price_bg_h280", (300, 280), golden_panel),
    ("card_meteorit", (190, 60), meteorite_counter),
]

CARDS = [
    ("card_kirk_2_el_3", (190, 325), pickaxe_card),
    ("card_kirk_2_el_4 buy_new_kirka_card_fon", (190, 260), pickaxe_card),
    ("buy_new_kirka_card_button_old_big", (190, 260), card_cover),
    ("bg_amulet_big", (450, 200), amulet_card),
    ("card_gem_scr4", (100, 130), market_card),
    ("card_res", (180, 50), resource_row),
    ("card_res_h40", (118, 40), light_card),
    ("card_upgrade_scr3_el", (295, 58), resource_row),
    ("card_upgrade_scr3_el_56", (295, 56), picture_row),
    ("card_worker", (425, 57), tan_card),
    ("scr2_bottom", (435, 58), partial(card, top=CREAM, bottom=PARCHMENT, outline=INK)),
    ("enough_h60", (270, 60), partial(price_row, GREEN)),
    ("not_enough_h60", (270, 60), partial(price_row, RED)),
    ("timer", (170, 36), timer_plate),
    ("ramka_60", (60, 60), thin_frame),
    ("line2", (600, 4), divider),
    ("polzunok_worker", (295, 6), groove),
    ("imgd8fb8b1d554ddf06b478afdc6345c1b4", (370, 30), bar_frame),
    ("img639c58a492caade56ff48cb2aff4e6b9", (366, 26), bar_fill),
    ("img5ec4e8ed36d162ad3d12e8e821af850c", (440, 40), ribbon),
]

for sheet, background, table in (("panels", EARTH, PANELS), ("cards", PARCHMENT, CARDS)):
    for names, canvas, draw in table:
        for name in names.split():
            add(name, canvas, partial(draw, canvas), sheet, background)


@picture("img5d63f76c06af99ea55858e7f69caa396", (110, 110), "awards")
def level_medal():
    tail = bevelled("M-6,24 L-15,56 L-23,47 L-35,50 L-26,18Z", RED)
    rosette = polygon(star_points(20, 47, 41.5), polished(GOLD), **ink())
    beads = around(circle(37, 0, 1.5, lighter(GOLD, 0.8), stroke=darker(GOLD, 0.4), stroke_width=0.6), 20)
    face = circle(0, 0, 32, radial(WHITE, CREAM, PARCHMENT, centre=(0.45, 0.42), radius=0.6), **ink())
    return place(shadowed(mirrored(tail) + rosette + beads + face) + sparkles([(-28, -29, 8)]), 55, 50)


@picture("bg_jewel", (80, 80), "awards")
def award_cushion():
    """Pale in the middle, so that the darkest ore shows on it as well as a pearl."""
    velvet = radial((0, lighter(VELVET, 0.75)), (0.55, lighter(VELVET, 0.35)), (1, VELVET),
                    centre=(0.47, 0.44))
    pleat = line([polar(22, 0), polar(32, 3)], darker(VELVET, 0.2), 1.2, opacity=0.35)
    bead = circle(35, 0, 1.3, lighter(GOLD, 0.85))
    rim = circle(0, 0, 37.5, polished(GOLD), **ink()) + around(bead, 24)
    return place(shadowed(rim + circle(0, 0, 32.5, velvet, **ink(1.2)) + around(pleat, 16)), 40, 39.5)


@picture("shine_jewel", (120, 120), "awards", on=(PARCHMENT, SLATE))
def award_rays():
    """Strong almost to their tips, since the cushion hides the inner two thirds."""
    def beams(colour, half_width, start):
        paint = radial((0.2, WHITE), (0.55, colour), (0.8, colour, 0.85), (1, colour, 0), centre=(0, 0),
                       radius=60, absolute=True)
        return around(polygon([(0, 0), (60, -half_width), (60, half_width)], paint), 12, start)
    return place(glow(0, 0, 60, lighter(GOLD, 0.6), 1) + beams("#ffae1c", 8, 0) + beams(WHITE, 4, 15), 60, 60)
