"""Icons of the tabs, the pearl upgrades and the factory, and the small marks."""

from functools import partial

from ..facets import gem
from ..items.pickaxes import pickaxe
from ..items.trinkets import meteorite_picture
from ..miner import SKIN, bust
from ..palette import (AQUAMARINE, BLUE, BONE, DARK_WOOD, EMERALD, GOLD, GREEN, INK, IRON, ORANGE, PARCHMENT,
                       RED, RUBY, SAPPHIRE, SLATE, STEEL, WHITE, WOOD, darker, lighter)
from ..registry import add
from ..shapes import (ball, bevelled, box, cord, domed, haloed, highlight, ink, lit, polished, shadowed,
                      solid, sparkles, star_points)
from ..svg import circle, ellipse, group, line, linear, mirrored, path, place, polygon, rect
from .props import (CREST, FLAME, clock_face, coin, coin_stack, dollar_sign, factory, potion, ringed_planet,
                    starburst, up_arrow)
from .surfaces import AMBER, BOARD, CREAM

# Every drawing here is centred on the origin.


def tab_mine():
    return haloed(pickaxe(0, 0, 80, angle=45), CREST, 2, 0.5)


def tab_upgrades():
    return gem(-16, 0, 16, EMERALD, "emerald") + up_arrow(16, 0, 30)


def tab_market():
    return coin_stack(18, 12, 3) + coin_stack(3, 12, 6) + coin(-14, 2, 31) + sparkles([(22, -11, 5)])


def tab_planets():
    stars = sparkles([(-33, -22, 7), (-23, -31, 3.5)], CREST)
    return ringed_planet(0, 0, 78) + ball(31, 24, 5, STEEL) + stars


def tab_jewellery():
    band = path("M-23,12 a23,23 0 1 0 46,0 a23,23 0 1 0 -46,0 M-15.5,13 a15.5,15.5 0 1 0 31,0 "
                "a15.5,15.5 0 1 0 -31,0", polished(GOLD), fill_rule="evenodd", **ink(2))
    gleam = line("M-19,15 A19,19 0 0 1 -16,2", WHITE, 1.8, opacity=0.9)
    setting = bevelled("M-15,-19 H15 L8,-4 H-8Z", GOLD, 1.8)
    claws = mirrored(ball(-13.5, -16, 2.8, GOLD, 1.2))
    return group(band, gleam, setting, gem(0, -21, 15, AQUAMARINE, "octagon"), claws,
                 sparkles([(24, -27, 7), (-25, -20, 4.5)]))


def tapping_hand():
    hand = ("M-8,4 V-13 Q-4,-19 0,-13 V-4 Q4,-7 6,-2 Q10,-4.5 12,0 Q17,-2 17,4 Q18,13 13,18 H-5 "
            "Q-11,13 -16,4 Q-14,-2 -8,4Z")
    creases = line("M0,-4 V2 M6,-2 V3 M12,0 V4 M-8,4 V7", darker(SKIN, 0.45), 1.1)
    ripples = cord("M-12,-9 A9,9 0 1 1 4,-9", lighter(BLUE, 0.3), 2, 1)
    return place(ripples + bevelled(hand, SKIN) + creases + box(-7, 16, 22, 6, BLUE), 0.5, 0, 0.95, -14)


def rich_find():
    heap = [(-1, 1, RUBY, "round"), (-13, 13, EMERALD, "hexagon"), (13, 13, SAPPHIRE, "octagon"),
            (0, 14, GOLD, "trillion")]
    stones = (gem(x - 1, y, 9, colour, cut, outline=1.3) for x, y, colour, cut in heap)
    return starburst(7, -8, 32) + group(stones)


def lucky_die():
    sides = (path("M0,-17 L16,-9 L0,-1 L-16,-9Z", WHITE) + path("M-16,-9 L0,-1 V18 L-16,9Z", "#e9edf4")
             + path("M16,-9 L0,-1 V18 L16,9Z", "#b4bfd2"))
    edges = (line("M-16,-9 L0,-1 L16,-9 M0,-1 V18", IRON, 0.9)
             + path("M0,-17 L16,-9 V9 L0,18 L-16,9 V-9Z", **ink()))
    pips = (ellipse(x, y, 1.9, 2.3, INK) for x, y in ((-12, -2), (-8, 4.5), (-4, 11), (4.8, 10), (11.5, -1)))
    ace = ellipse(0, -9, 4, 2.3, RED)
    return starburst(8, -8, 31) + place(group(sides, edges, pips, ace), -5, 4, angle=-6)


def falling_meteorite():
    tail = "M-15,0 Q-8,-12 3,-19 L1,-12 Q11,-20 22,-22 Q20,-11 13,-2 L20,-4 Q13,8 2,16Z"
    fire = path(tail, linear(GOLD, FLAME, RED, start=(0.2, 0.8), end=(1, 0)), **ink())
    return fire + place(path(tail, CREST), -2.5, 2.5, 0.66) + place(meteorite_picture(34), -24, -9)


def pickaxe_on_sale():
    percent = line("M3,4.5 L9,-4.5", WHITE, 1.7) + group(
        circle(x, y, 1.7, stroke=WHITE, stroke_width=1.4) for x, y in ((2.2, -2.8), (9.8, 2.8)))
    tag = solid("M-11,0 L-4,-8 H15 V8 H-4Z", RED) + circle(-5, 0, 1.6, CREAM, **ink(0.9)) + percent
    return pickaxe(-2, -2, 45) + place(tag, 6, 11, angle=18)


def stopwatch():
    crown = box(-2.2, -19, 4.4, 7, STEEL, 0, 1.3) + box(-5.5, -23, 11, 5, RED, 2, 1.4)
    button = place(box(-2.6, -22, 5.2, 6, STEEL, 1, 1.3), 0, 4, angle=44)
    rush = group(cord(f"M{x},{y} h9", lighter(BLUE, 0.3), 1.8, 1)
                 for x, y in ((-19, -4), (-22, 4), (-19, 12)))
    return rush + place(crown + button + clock_face(0, 4, 18, STEEL), 4)


def pickaxe_with_flag():
    pennant = "M-16,-20 Q-9,-23 -4,-19 Q0,-17 4,-19 L0,-13 L4,-7 Q-1,-5 -5,-8 Q-10,-11 -16,-7Z"
    flag = cord("M-17,21 V-20", WOOD, 2, 1.2) + bevelled(pennant, lighter(GREEN, 0.15))
    return pickaxe(4, 4, 41) + flag + ball(-17, -21, 2.4, GOLD, 1.1)


def money_bag():
    cloth = "#d9a559"
    neck = bevelled("M-5,-11 L-11,-21 Q-6,-23 -3,-20 Q1,-24 4,-20 Q8,-23 11,-21 L5,-11Z", cloth)
    sack = path("M-5,-12 C-20,-3 -24,21 -9,21 H9 C24,21 20,-3 5,-12Z", domed(cloth), **ink())
    bag = neck + sack + cord("M-6,-11.5 H6", RED, 2.6, 1.2) + dollar_sign(0, 6, 20, darker(GREEN, 0.35))
    return place(bag, -3) + coin(14, 14, 19)


def two_miners():
    return bust(9, -4, 37, ORANGE, DARK_WOOD, GREEN) + bust(-8, 4, 39)


def licence():
    sheet = solid("M-15,-17 H15 Q13,0 15,16 H-15 Q-13,0 -15,-17Z", lighter(CREAM, 0.3))
    writing = line("M-9,-8 H9 M-9,-3 H9 M-9,2 H2 M-9,7 H-2", darker(PARCHMENT, 0.45), 1.5)
    rolls = box(-18, -21, 36, 7, PARCHMENT, 3.5) + box(-18, 13, 36, 7, PARCHMENT, 3.5)
    ribbons = mirrored(solid("M0,2 L-2,13 L-4.5,10.5 L-8,11 L-4,0Z", RED, 1.1))
    seal = (polygon(star_points(10, 8, 6.6), domed(RED), **ink(1.2))
            + polygon(star_points(5, 4.4, 1.9), lighter(GOLD, 0.3)))
    return place(sheet + writing + rolls + place(ribbons + seal, 9, 8), angle=-7)


def tick():
    return bevelled("M-17,1 L-11,-5 L-5,2 L11,-16 L17,-10 L-5,15Z", lighter(GREEN, 0.18), 1.8)


def advert_mark():
    aerial = line("M-5,-13 L0,-8 L5,-13", INK, 1.5)
    screen = rect(-10, -5.5, 20, 14.5, linear(lighter(BLUE, 0.3), darker(BLUE, 0.2)), 2.5, **ink(0.9))
    play = path("M-3,-2.4 L4.4,1.7 L-3,5.8Z", WHITE, stroke=WHITE)
    return aerial + box(-13, -8.5, 26, 20.5, ORANGE, 4, 1.4) + screen + play


def information():
    letter = path("M-5,-3.5 H3 V8 H5.5 V11.5 H-5.5 V8 H-3 V0 H-5Z", WHITE) + circle(-0.3, -9, 3.2, WHITE)
    return group(circle(0, 0, 17.5, polished(GOLD), **ink()), circle(0, 0, 14.4, lit(BLUE), **ink(1)),
                 highlight(-5, -8, 6, 3, opacity=0.4), place(letter, scale=0.88))


def bar_chart():
    bars = (box(x, 12 - height, 7, height, colour, 1, 1.2)
            for x, height, colour in ((-12.5, 9, RED), (-3.5, 16, GOLD), (5.5, 24, GREEN)))
    paper = box(-17, -17, 34, 34, lighter(CREAM, 0.3), 4) + line("M-13,-10 H13 M-13,-3 H13", PARCHMENT)
    return group(paper, bars)


def workbench():
    legs = mirrored(box(-22, 6, 7, 20, DARK_WOOD, 1)) + box(-15, 16, 30, 4, DARK_WOOD, 0, 1.3)
    drawer = box(-12, 7, 24, 7, WOOD, 1, 1.3) + circle(0, 11, 1.4, GOLD, **ink(0.8))
    anvil = bevelled("M-27,-14 H-2 V-9 Q-8,-8 -8,-5 L-4,0 H-21 L-17,-5 Q-17,-8 -21,-9 Q-25,-10 -27,-14Z",
                     IRON)
    hammer = place(box(-2, -8, 4, 27, WOOD, 2, 1.3) + box(-9, -12, 18, 9, STEEL), 16, -14, angle=14)
    return group(legs, drawer, anvil, hammer, gem(-12, -20, 6.5, RUBY, outline=1.2),
                 bevelled("M-27,0 H27 V8 H-27Z", WOOD))


def schooling():
    book = group(solid("M25,7 H-20 Q-29,16 -20,25 H25 V22 H23 V10 H25Z", RED),
                 path("M23,10.5 H-17 Q-22,16 -17,21.5 H23 Q20,16 23,10.5Z", lit(BONE, 0.2), **ink(1.1)),
                 line("M-14,14.5 H18 M-14,18 H18", darker(BONE, 0.25), 0.8),
                 solid("M-10,18 H-4 V28 L-7,26 L-10,28Z", GOLD, 1))
    cap = (solid("M-14,-10 V3 Q0,11 14,3 V-10Z", darker(SLATE, 0.1))
           + bevelled("M0,-24 L27,-14 L0,-3 L-27,-14Z", lighter(SLATE, 0.1)))
    tassel = (cord("M0,-14 L20,-11 V-4", GOLD, 1.3, 0.8) + solid("M18.5,-4 H21.5 L23,4 H17Z", GOLD, 1)
              + ball(0, -14, 2.2, GOLD, 0.9))
    return book + cap + tassel


TAB_ICONS = [
    ("down_button_1", (120, 97), tab_mine),
    ("down_button_2", (120, 97), partial(bust, 0, 0, 78)),
    ("down_button_3", (120, 47), tab_upgrades),
    ("down_button_4", (120, 47), tab_market),
    ("down_button_5", (120, 97), tab_planets),
    ("down_button_6", (120, 97), tab_jewellery),
    ("imga0144603f4513d576de6498c205eec92", (44, 44), information),
    ("img8d270e950d9144ddbefc9c69bd9d9b79", (44, 44), partial(factory, 0, 0.5, 39)),
    ("img40b36fbe587d397bef796acdeec28516", (44, 44), lambda: place(two_miners(), scale=0.84)),
    ("imgb9b6a50f3576ae7396206da769556e1d", (44, 44), bar_chart),
]

ICONS = [
    ("upgrade_click", (50, 50), tapping_hand),
    ("upgrade_crit", (50, 50), rich_find),
    ("upgrade_crit_chance", (50, 50), lucky_die),
    ("upgrade_meteorite", (50, 50), falling_meteorite),
    ("upgrade_sale", (50, 50), pickaxe_on_sale),
    ("upgrade_speed", (50, 50), stopwatch),
    ("upgrade_start_kirka", (50, 50), pickaxe_with_flag),
    ("upgrade_start_money", (50, 50), money_bag),
    ("upgrade_start_worker", (50, 50), two_miners),
    ("upgrade_workshop", (50, 50), partial(factory, 0, 0.5, 49)),
    ("paper_1", (50, 50), licence),
    ("imgc164296f51acfcda0dbe6fccef7d18e0", (60, 60), workbench),
    ("img14db16378cc581ca74d0b775abdcc7a5", (60, 60), schooling),
    ("imgfa4efe6a058d72789a91f46b50509f55", (60, 60), partial(potion, 0, 1, 55)),
    ("img7650edd37e9655b7f9b5866e3ba9319f", (30, 30), advert_mark),
    ("buy_new_kirka_card_button_in_use", (40, 40), tick),
    ("crit", (36, 36), partial(starburst, 0, 0, 34)),
    ("dollar", (30, 30), partial(coin, 0, 0, 28)),
]


def centred(draw, size):
    return shadowed(place(draw(), size[0] / 2, size[1] / 2 - 0.5), (0.5, 1), 0.6)


for sheet, backgrounds, table in (("tab_icons", (BOARD, AMBER), TAB_ICONS), ("icons", PARCHMENT, ICONS)):
    for name, canvas, drawing in table:
        add(name, canvas, partial(centred, drawing, canvas), sheet, backgrounds)
