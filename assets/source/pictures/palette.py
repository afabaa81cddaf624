"""The colours that all pictures share, as "#rrggbb"."""

import colorsys

INK = "#3b2412"  # Every outline.
WHITE = "#ffffff"

PARCHMENT = "#edd49a"
PARCHMENT_FRAME = "#d6b26d"
SLATE = "#3c4658"
SKY = "#bfe4f6"
GRASS = "#72b843"
EARTH = "#5a3a1e"

GREEN = "#46a52e"  # Buys or confirms.
RED = "#c93d34"  # Cannot.
BLUE = "#3380c4"  # A plain action.
ORANGE = "#ec8a1c"  # Active, or a reward.
GREY = "#8b8b8b"

WOOD = "#b0763a"
DARK_WOOD = "#6f4424"
LEATHER = "#8a4a2a"
STONE = "#958a82"
BONE = "#eadfc2"
IRON = "#7f8a98"
STEEL = "#aebdcd"
COPPER = "#dd7a48"
BRONZE = "#bd8a3c"
SILVER = "#ccd5e2"
GOLD = "#f7bd26"

RUBY = "#ec1f45"
EMERALD = "#17c267"
SAPPHIRE = "#2569ee"
AMETHYST = "#9c46e6"
TOPAZ = "#ff9a1c"
AQUAMARINE = "#35d6e6"
DIAMOND = "#bfe9fb"

# Essence n, amulet n and workshop n.
PLANET_COLOURS = {
    1: "#c5d1e6",  # Moon
    2: "#c08a55",  # Mercury
    3: "#ffd23c",  # Venus
    4: "#ea3f2c",  # Mars
    5: "#ff8f26",  # Jupiter
    6: "#a8d633",  # Saturn
    7: "#3fdcd0",  # Uranus
    8: "#2f68f0",  # Neptune
    9: "#9b52e8",  # Pluto
    10: "#ff86cf",  # Eris
    11: "#b8174d",  # Sedna
}


def _channels(colour):
    return [int(colour[index:index + 2], 16) / 255 for index in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(255 * min(1, max(0, channel))):02x}" for channel in channels)


def mix(first, second, share=0.5):
    return _colour(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))


def _hue_towards(hue, target, step):
    distance = (target - hue + 0.5) % 1 - 0.5
    return (hue + max(-step, min(step, distance))) % 1


def lighter(colour, amount=0.35):
    """The colour in sunlight: paler, and a little warmer."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    hue = _hue_towards(hue, 1 / 6, 0.035 * amount)
    value += (1 - value) * min(1, 1.25 * amount)
    return _colour(colorsys.hsv_to_rgb(hue, saturation * (1 - amount), value))


def darker(colour, amount=0.3):
    """The colour in shade: deeper and a little cooler, never grey."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    hue = _hue_towards(hue, 0.7, 0.07 * amount)
    return _colour(colorsys.hsv_to_rgb(hue, min(1, saturation + 0.35 * amount), value * (1 - amount)))


def tone(colour, light):
    """The colour under a light from -1 (black) through 0 (itself) to 1 (white)."""
    return lighter(colour, min(1, light)) if light >= 0 else darker(colour, min(1, -light))


def rainbow(turn, saturation=0.7):
    return _colour(colorsys.hsv_to_rgb(turn % 1, saturation, 1))
