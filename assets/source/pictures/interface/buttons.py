"""Buttons and tabs, each in all of its states."""

from functools import partial

from ..items.pickaxes import pickaxe
from ..miner import head
from ..palette import (BLUE, EARTH, GOLD, GREEN, GREY, INK, ORANGE, PARCHMENT, RED, SKY, WHITE, darker,
                       lighter, tone)
from ..registry import add, picture
from ..shapes import cord, glow, highlight, ink, lit, question_mark, shadowed, silhouette
from ..svg import around, blurred, circle, faded, group, line, linear, path, place, radial, rect
from .props import UP_ARROW, cart, gift, plus, up_arrow
from .surfaces import AMBER, BOARD, BRASS, CREAM, EDGE, board, border, corner_nails, inset, nail

# A state is the light that falls on the button.
NORMAL, PRESSED, HOVER = 0, -0.18, 0.1
GLYPH = "#4d2e15"
DEEP_ORANGE = darker(ORANGE, 0.07)  # Keeps a white caption readable.


def push_button(colour, size, state, symbol=""):
    """A glossy key on a lip. It keeps its outline when pressed, as other buttons may lie beneath it."""
    width, height = size
    radius, lip = min(14, 4 + height // 8), 3 + height // 25
    face, colour = (width, height - lip), tone(colour, state)
    shine = 0.1 if state == PRESSED else 0.26
    key = group(
        inset(face, EDGE - 0.5, linear(lighter(colour, 0.05), darker(colour, 0.14)), radius),
        rect(4, 4, width - 8, face[1] * 0.36, linear((0, WHITE, shine), (1, WHITE, shine / 6)), radius - 4),
        border(face, EDGE, 1, linear(lighter(colour, 0.6), lighter(colour, 0.02)), radius, 0.8),
        line(f"M5.5,{radius + 2} Q5.5,5.5 {radius + 3},5.5", WHITE, 1.6, opacity=2.2 * shine),
        place(symbol, width / 2, face[1] / 2))
    return group(
        inset(size, 1, darker(colour, 0.52), radius),
        place(key, 0, lip - 1 if state == PRESSED else 0),
        border(size, 0, EDGE, INK, radius))


def arrow_button(colour, size, state):
    paint = linear(WHITE, lighter(colour, 0.78))
    arrow = shadowed(path(UP_ARROW, paint, stroke=darker(colour, 0.62), stroke_width=1.6), blur=0.4)
    return push_button(colour, size, state, faded(arrow, 0.7) if colour == GREY else arrow)


def hire_button(colour, size, state):
    badge = shadowed(head(-44, 0, 32) + plus(-32, 10, 5.5, WHITE))
    return push_button(colour, size, state, faded(badge, 0.55) if colour == GREY else badge)


def wooden_tab(size, state):
    return board(size, tone(BOARD, state), count=size[1] // 24) + corner_nails(size, 11)


def golden_tab(size, state):
    sunlight = border(size, 6, 5, GOLD, 12, 0.75)
    return (board(size, tone(AMBER, state), lighter(GOLD, 0.3), size[1] // 24, backing=blurred(sunlight, 3))
            + corner_nails(size, 11, colour=lighter(GOLD, 0.4)))


def wooden_bar(size, state):
    width, height = size
    nails = group(nail(x, height / 2) for x in (11, width - 11))
    return board(size, tone(BOARD, state), count=1, frame=3) + nails


def wooden_square(symbol, size, state):
    x, y = size[0] / 2, size[1] / 2
    return (board(size, tone(BOARD, state), backing=glow(x, y, 32, lighter(GOLD, 0.5), 0.55), frame=3)
            + corner_nails(size, 9, 1.9) + shadowed(place(symbol(), x, y + (2 if state == PRESSED else 0))))


def cart_with_arrow():
    return cart(-4, 4, 46) + up_arrow(17, -14, 22)


def sub_tab(colour, rim, size, state):
    """The top of a board; the rest is hidden by the panel that it stands on."""
    return board((size[0], size[1] + 12), tone(colour, state), rim, count=1, frame=3)


def socket(size, state):
    hollow = radial(lighter(CREAM, 0.5), tone(PARCHMENT, state), darker(PARCHMENT, 0.25), radius=0.65)
    return board(size, count=1, radius=9, frame=2, backing=inset(size, 0, hollow))


def disc(size, rim, face, symbol):
    """A round button; the symbol is drawn for a canvas of 44."""
    parts = group(
        circle(0, 0, 20, lit(rim, 0.4), **ink(1.8)),
        circle(0, 0, 16.2, linear(lighter(face, 0.2), darker(face, 0.14)), stroke=darker(rim, 0.45)),
        highlight(-5, -9, 8.5, 4, -25, 0.5),
        symbol)
    return place(shadowed(parts, (0.3, 0.8), 0.4), size[0] / 2, size[1] / 2 - 0.3, size[0] / 44)


def round_button(glyph, size, state):
    return disc(size, BRASS, tone(CREAM, state), shadowed(glyph, (0.4, 0.9), 0.1, 0.9, WHITE))


def close_button(size, state):
    cross = "M-6.5,-6.5 L6.5,6.5 M6.5,-6.5 L-6.5,6.5"
    symbol = line(cross, darker(RED, 0.55), 7.4) + line(cross, tone(WHITE, state / 2), 4.8)
    return disc(size, tone(BRASS, state), tone(RED, state), place(symbol, 0, 1 if state == PRESSED else 0))


MENU = line("M-8,-6.5 H8 M-8,0 H8 M-8,6.5 H8", GLYPH, 3.4)
HELP = silhouette(question_mark(0, -0.3, 22, outline=0), GLYPH)
COG = around(rect(-2.6, -12, 5.2, 6, GLYPH, 1.2), 8) + circle(0, 0, 6.3, stroke=GLYPH, stroke_width=5.2)
NOTE = group(path("M-5,-8 L9,-11.5 V6 H6.4 V-5.6 L-2.4,-3.4 V8 H-5Z", GLYPH),
             circle(-6.4, 7.6, 4, GLYPH), circle(5, 5.4, 4, GLYPH))
SPEAKER = (path("M-11,-3.6 H-6.5 L0,-9 V9 L-6.5,3.6 H-11Z", GLYPH, stroke=GLYPH, stroke_width=1.5)
           + line("M4.2,-4 Q7,0 4.2,4 M8,-7.5 Q13.4,0 8,7.5", GLYPH, 2.2))
BUBBLE = "M-5,-6 H5 Q8,-6 8,-3 V2 Q8,5 5,5 H-1 L-5.5,8.5 V5 Q-8,5 -8,2 V-3 Q-8,-6 -5,-6Z"
CHAT = group(place(path(BUBBLE, lit(BLUE), **ink(1.3)), 4.5, 3.5, (-0.95, 0.95)),
             place(path(BUBBLE, WHITE, **ink(1.3)) + group(circle(x, -0.5, 1.2, GLYPH) for x in (-4, 0, 4)),
                   -3.5, -4))

green, red, blue, orange = (partial(push_button, colour) for colour in (GREEN, RED, BLUE, DEEP_ORANGE))

# The names of the normal, pressed and hover pictures ("*" repeats the first), the size and the drawing.
PUSH_BUTTONS = [
    ("menu_button *_pressed", (260, 80), green),
    ("button_dig *_pressed", (180, 60), green),
    ("buy_new_kirka_card_button_green *_pressed", (170, 40), green),
    ("buy_new_kirka_card_button_green_old *_pressed *_hover", (110, 45), green),
    ("card_gem_scr4_button *_pressed", (90, 36), green),
    ("up_amul_red", (170, 40), red),
    ("buy_new_kirka_card_button_red", (110, 45), red),
    ("card_gem_scr4_button_red", (90, 36), red),
    ("scr4_button_down *_pressed", (190, 52), blue),
    ("img7008723775648c72e08bd16d867ad270 workshop_button_pressed workshop_button_hover", (130, 44), blue),
    ("button_110_60_normal button_110_60_pressed button_110_60_hover", (110, 60), blue),
    ("x10_button *_pressed", (70, 36), blue),
    ("scr4_button_down_active *_pressed", (190, 52), orange),
    ("x10_button_active", (70, 36), orange),
    ("img97c8dd0a8a5bf80b23e9c29b731e2062 inside_workshop_pressedl inside_workshop_hoverl", (150, 36),
     partial(push_button, PARCHMENT)),
    ("button_upgrade_scr3_el *_pressed", (50, 50), partial(arrow_button, GREEN)),
    ("button_worker *_pressed", (48, 48), partial(arrow_button, GREEN)),
    ("button_worker_unactive *_pressed", (48, 48), partial(arrow_button, GREY)),
    ("scr2_bottom_button *_pressed", (130, 50), partial(hire_button, GREEN)),
    ("scr2_bottom_button_unactive", (130, 50), partial(hire_button, GREY)),
]

WOODEN_BUTTONS = [
    ("menu_button2 menu_button_pressed2", (120, 97), wooden_tab),
    ("menu_button2_150 menu_button_pressed2_150", (150, 97), wooden_tab),
    ("down_button", (120, 97), wooden_tab),
    ("menu_button_hover2", (120, 97), golden_tab),
    ("menu_button_hover2_150", (150, 97), golden_tab),
    ("menu_button_litl *_pressed", (200, 47), wooden_bar),
    ("vkladka", (105, 37), partial(sub_tab, AMBER, lighter(GOLD, 0.3))),
    ("vkladka_unactive", (105, 37), partial(sub_tab, BOARD, None)),
    ("kirka_70 *_pressed *_hover", (70, 70), partial(wooden_square, partial(pickaxe, 0, 0, 56))),
    ("bonus_button_scr1", (70, 70), partial(wooden_square, partial(gift, 0, 0, 50))),
    ("mine_button_scr1", (70, 70), partial(wooden_square, cart_with_arrow)),
    ("amulet_bt1_60", (56, 60), socket),
]

ROUND_BUTTONS = [
    ("go_menu_button", (44, 44), partial(round_button, MENU)),
    ("help_q_2", (44, 44), partial(round_button, HELP)),
    ("settings_roll", (44, 44), partial(round_button, COG)),
    ("music_button", (40, 40), partial(round_button, NOTE)),
    ("sounds_button", (40, 40), partial(round_button, SPEAKER)),
    ("vk_btn", (50, 50), partial(round_button, CHAT)),
    ("buy_new_kirka_cross *_pressed", (44, 44), close_button),
]


def register(table, sheet, on):
    for row, size, draw in table:
        names = row.replace("*", row.split()[0]).split()
        for name, state in zip(names, (NORMAL, PRESSED, HOVER)):
            add(name, size, partial(draw, size, state), sheet, on)


register(PUSH_BUTTONS, "push_buttons", PARCHMENT)
register(WOODEN_BUTTONS, "wooden_buttons", EARTH)
register(ROUND_BUTTONS, "round_buttons", SKY)


@picture("off_button", (40, 40), "round_buttons", on=SKY)
def off_slash():
    return shadowed(cord("M8.5,31 L31.5,8", lighter(RED, 0.1), 3.6, 1.3), blur=0.5)
