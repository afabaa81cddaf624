"""The 54 pickaxes, from a sharpened stake to the pick of legend."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from ..facets import gem
from ..palette import (AMETHYST, AQUAMARINE, BONE, BRONZE, COPPER, DARK_WOOD, DIAMOND, EMERALD, GOLD, IRON,
                       LEATHER, PARCHMENT, RUBY, SAPPHIRE, SILVER, SLATE, STEEL, STONE, TOPAZ, WOOD, lighter)
from ..registry import add
from ..shapes import contoured, haloed, question_mark, rays, shadowed, silhouette, sparkles
from ..svg import place
from . import pickaxe_heads as head
from . import pickaxe_shafts as shaft

HEAD_HEIGHT = 25  # Above the middle of the picture.
FIRST_GLINTING = 19
FIRST_GLOWING = 31
FIRST_RADIANT = 47

ROPE = "#e0c283"
PALE_WOOD = "#d6a35e"
BRASS = "#e0b04a"
GUNMETAL = "#7c88a4"
COBALT = "#4a82d8"
JADE = "#5fd08a"
CRIMSON = "#c22a3a"
NIGHT = "#453a78"
BASALT = "#574650"
IVORY = "#f6f1e6"
ICE = "#8fdcff"
FIRE = "#ff6a1c"
VENOM = "#9cf02e"
ROSE = "#ff7cc0"
LEMON = "#ffe52e"
LAGOON = "#1cb8c8"


@dataclass(frozen=True)
class Design:
    blades: tuple  # Left, then right; one for both sides.
    colour: str
    finish: Callable
    socket: Callable
    trim: str
    shaft: Callable
    shaft_colour: str
    grip: str = None
    pommel: Callable = None
    jewel: str = None
    crest: Callable = None
    accent: str = None  # The colour of the finish and of the glow, where trim and jewel will not do.


DESIGNS = [
    # Wood, stone and bone.
    Design((head.STAKE, head.STUMP), PALE_WOOD, head.grained, head.lashing, ROPE,
           shaft.branch, WOOD),
    Design((head.FLINT, head.BOULDER), STONE, head.pitted, head.lashing, ROPE,
           shaft.branch, WOOD),
    Design((head.ANTLER,), "#d9bd8f", head.grained, head.lashing, LEATHER,
           shaft.haft, WOOD, ROPE),
    Design((head.TUSK, head.KNUCKLE), BONE, head.plain, head.lashing, CRIMSON,
           shaft.long_bone, BONE, LEATHER),
    Design((head.FLINT,), "#8794b0", head.faceted, head.lashing, ROPE,
           shaft.haft, WOOD, ROPE),
    # Working metals.
    Design((head.SPIKE, head.HAMMER), COPPER, head.pitted, head.collar, COPPER,
           shaft.haft, WOOD),
    Design((head.PICK, head.ADZE), "#d9a548", head.plain, head.collar, BRONZE,
           shaft.haft, WOOD, LEATHER),
    Design((head.PICK,), STEEL, head.plain, head.collar, IRON,
           shaft.haft, WOOD, LEATHER, shaft.cap),
    Design((head.PICK, head.AXE), STEEL, head.plain, head.collar, BRASS,
           shaft.banded, WOOD, CRIMSON, shaft.cap),
    Design((head.FORK, head.HAMMER), IRON, head.riveted, head.collar, COPPER,
           shaft.banded, DARK_WOOD, LEATHER, shaft.cap),
    Design((head.SAW, head.ADZE), STEEL, head.riveted, head.collar, FIRE,
           shaft.banded, GUNMETAL, FIRE, shaft.loop),
    Design((head.FLUKE,), "#5fb0a4", head.pitted, head.boss, BRASS,
           shaft.entwined, "#4f8f8c", ROPE, shaft.loop, crest=head.eyelet),
    # The smith's and the engineer's pride.
    Design((head.HALBERD, head.MAUL), GUNMETAL, head.inlaid, head.shield, STEEL,
           shaft.banded, DARK_WOOD, CRIMSON, shaft.fang, crest=head.point),
    Design((head.DRILL, head.HAMMER), BRASS, head.plain, head.cog, COPPER,
           shaft.banded, GUNMETAL, LEATHER, shaft.loop, crest=head.chimney),
    Design((head.SPEAR,), COBALT, head.edged, head.rhombus, SILVER,
           shaft.twisted, GUNMETAL, COBALT, shaft.fang),
    Design((head.SCYTHE, head.SPIKE), CRIMSON, head.edged, head.boss, STEEL,
           shaft.banded, BASALT, CRIMSON, shaft.fang, TOPAZ, head.point),
    Design((head.TUSK, head.AXE), STEEL, head.inlaid, head.shield, BRONZE,
           shaft.twisted, DARK_WOOD, LEATHER, shaft.knob, EMERALD, head.horns),
    Design((head.DRILL,), SILVER, head.plain, head.cog, GOLD,
           shaft.twisted, BASALT, TOPAZ, shaft.fang, AQUAMARINE, head.chimney),
    # Precious metals.
    Design((head.SCROLL, head.ADZE), SILVER, head.inlaid, head.shield, SILVER,
           shaft.turned, COBALT, NIGHT, shaft.knob, SAPPHIRE, accent=SAPPHIRE),
    Design((head.HALBERD,), GOLD, head.plain, head.boss, GOLD,
           shaft.turned, DARK_WOOD, CRIMSON, shaft.knob, RUBY),
    Design((head.LEAF,), JADE, head.plain, head.blossom, GOLD,
           shaft.entwined, WOOD, "#2f8f4a", shaft.knob, TOPAZ),
    Design((head.HOLLOW, head.FORK), "#f5a08c", head.plain, head.rhombus, SILVER,
           shaft.twisted, IVORY, ROSE, shaft.fang, AMETHYST, head.point),
    Design((head.SCYTHE, head.MAUL), "#4a4a60", head.edged, head.shield, GOLD,
           shaft.turned, CRIMSON, BASALT, shaft.fang, RUBY, head.point),
    Design((head.SCROLL,), GOLD, head.inlaid, head.shield, GOLD,
           shaft.turned, IVORY, SAPPHIRE, shaft.claws, SAPPHIRE, head.crown, SAPPHIRE),
    # Crystal.
    Design((head.SHARD, head.BOULDER), TOPAZ, head.faceted, head.rhombus, SILVER,
           shaft.twisted, BASALT, TOPAZ, shaft.shard, TOPAZ, head.crystals),
    Design((head.DRUSE,), AMETHYST, head.faceted, head.boss, SILVER,
           shaft.turned, NIGHT, AMETHYST, shaft.shard, ROSE, head.crystals),
    Design((head.SPEAR, head.AXE), EMERALD, head.faceted, head.shield, GOLD,
           shaft.entwined, IVORY, EMERALD, shaft.claws, EMERALD, head.point),
    Design((head.TALON, head.SHARD), RUBY, head.faceted, head.rhombus, GOLD,
           shaft.barbed, BASALT, CRIMSON, shaft.claws, RUBY, head.crystals),
    Design((head.CRESCENT, head.HALBERD), SAPPHIRE, head.faceted, head.sunburst, GOLD,
           shaft.twisted, IVORY, SAPPHIRE, shaft.shard, AQUAMARINE, head.trident),
    Design((head.SHARD,), DIAMOND, head.faceted, head.sunburst, GOLD,
           shaft.winged, COBALT, IVORY, shaft.shard, DIAMOND, head.crown),
    # The elements.
    Design((head.THORN, head.LEAF), "#4cb83a", head.runic, head.blossom, ROSE,
           shaft.entwined, DARK_WOOD, "#2f8f4a", shaft.claws, LEMON, head.plume, VENOM),
    Design((head.ICICLES,), ICE, head.faceted, head.sunburst, SILVER,
           shaft.barbed, COBALT, IVORY, shaft.shard, ICE, head.crystals),
    Design((head.TALON, head.MAUL), BASALT, head.molten, head.rhombus, COPPER,
           shaft.barbed, BASALT, FIRE, shaft.shard, FIRE, head.horns),
    Design((head.WAVE, head.FIN), LAGOON, head.scaled, head.blossom, GOLD,
           shaft.entwined, IVORY, LAGOON, shaft.knob, DIAMOND, head.trident, ICE),
    Design((head.BOLT,), LEMON, head.blazing, head.cog, COBALT,
           shaft.twisted, SILVER, NIGHT, shaft.fang, AQUAMARINE, head.trident, LEMON),
    Design((head.FLAME,), "#f03c1c", head.blazing, head.sunburst, GOLD,
           shaft.barbed, BASALT, CRIMSON, shaft.claws, FIRE, head.plume, "#ffa51c"),
    # Beasts and spirits.
    Design((head.SCYTHE, head.THORN), "#6a3f9c", head.runic, head.skull, VENOM,
           shaft.barbed, NIGHT, "#4c8f2a", shaft.shard, None, head.horns, VENOM),
    Design((head.BEAK, head.FEATHERS), BRASS, head.plain, head.shield, SILVER,
           shaft.winged, COBALT, IVORY, shaft.claws, SAPPHIRE, head.plume, ICE),
    Design((head.BAT_WING,), CRIMSON, head.plain, head.rhombus, SILVER,
           shaft.barbed, NIGHT, CRIMSON, shaft.claws, RUBY, head.trident),
    Design((head.DRAGON, head.FIN), "#22b878", head.scaled, head.boss, GOLD,
           shaft.entwined, "#1c7a64", GOLD, shaft.claws, RUBY, head.horns, "#b8ff8a"),
    Design((head.HOLLOW,), "#7ff0dc", head.blazing, head.skull, AQUAMARINE,
           shaft.entwined, GUNMETAL, NIGHT, shaft.shard, None, head.plume, "#4ff0d0"),
    Design((head.DRAGON, head.BAT_WING), "#e03428", head.scaled, head.sunburst, GOLD,
           shaft.winged, BASALT, CRIMSON, shaft.claws, TOPAZ, head.plume, "#ffb02e"),
    # The sky.
    Design((head.CRESCENT,), "#d5dcff", head.runic, head.boss, SILVER,
           shaft.winged, NIGHT, COBALT, shaft.starlet, "#7c9cff", head.moon, "#7c9cff"),
    Design((head.FEATHERS, head.FLAME), FIRE, head.blazing, head.blossom, GOLD,
           shaft.winged, CRIMSON, GOLD, shaft.claws, RUBY, head.plume, "#ffcf2e"),
    Design((head.COMET, head.SPEAR), "#2f9cff", head.blazing, head.sunburst, SILVER,
           shaft.entwined, NIGHT, ICE, shaft.starlet, LEMON, head.star, ICE),
    Design((head.WAVE,), "#b04ce8", head.starry, head.blossom, GOLD,
           shaft.winged, NIGHT, ROSE, shaft.starlet, AQUAMARINE, head.moon, ROSE),
    Design((head.SUNRAYS,), GOLD, head.blazing, head.boss, FIRE,
           shaft.winged, IVORY, FIRE, shaft.starlet, LEMON, head.point, LEMON),
    Design((head.TALON,), "#241848", head.starry, head.rhombus, SILVER,
           shaft.barbed, NIGHT, AMETHYST, shaft.shard, "#ff4cd8", head.crystals, "#c04cff"),
    # Legend.
    Design((head.FEATHERS,), "#e6f2ff", head.inlaid, head.boss, GOLD,
           shaft.winged, IVORY, SAPPHIRE, shaft.starlet, AQUAMARINE, head.sun_fan, GOLD),
    Design((head.REGAL, head.CRESCENT), BASALT, head.molten, head.skull, GOLD,
           shaft.winged, CRIMSON, BASALT, shaft.claws, None, head.crown, FIRE),
    Design((head.DRUSE, head.COMET), DIAMOND, head.prismatic, head.blossom, IVORY,
           shaft.winged, AMETHYST, ROSE, shaft.shard, AQUAMARINE, head.crystals, "#d8f6ff"),
    Design((head.DRAGON,), GOLD, head.plain, head.shield, EMERALD,
           shaft.winged, GOLD, EMERALD, shaft.claws, RUBY, head.sun_fan, "#fff08a"),
    Design((head.COMET,), "#2430a8", head.starry, head.sunburst, GOLD,
           shaft.winged, NIGHT, AQUAMARINE, shaft.starlet, DIAMOND, head.star, "#3fd0ff"),
    Design((head.REGAL,), DIAMOND, head.prismatic, head.sunburst, GOLD,
           shaft.winged, IVORY, RUBY, shaft.starlet, RUBY, head.sun_fan, "#ffd83c"),
]

GLINTS = [(-24, -33, 6), (36, 20, 5), (-30, -6, 4), (10, 30, 4.5), (-40, 14, 3.5), (22, 41, 3.5)]


def _handle(design):
    drawing = design.shaft(design.shaft_colour, design.trim)
    if design.grip:
        drawing += shaft.wrapped(design.grip, design.trim) if design.pommel else shaft.twine(design.grip)
    if design.pommel:
        drawing += design.pommel(design.trim, design.jewel or design.accent)
    return drawing


def _upright(design):
    accent = design.accent or design.trim
    left, right = (head.draw_blade(blade, design.colour, design.finish, accent)
                   for blade in (design.blades[0], design.blades[-1]))
    crest = design.crest(design.trim, design.jewel or accent) if design.crest else ""
    jewel = gem(0, 0, 7, design.jewel, "octagon", outline=1) if design.jewel else ""
    return crest + _handle(design) + place(left, scale=(-1, 1)) + right + design.socket(design.trim) + jewel


def pickaxe(x, y, size, rank=8, angle=40):
    """Pickaxe `rank`, filling a square of side `size` about x, y. At angle 0 it stands upright."""
    drawing = place(_upright(DESIGNS[rank - 1]), 0, -HEAD_HEIGHT)
    return contoured(place(drawing, x, y, size / 100, angle), 0.5 + size / 200)


def _with_aura(drawing, rank, size):
    if rank < FIRST_GLOWING:
        # The pale rim lifts the dark outline off slate cards, and vanishes on parchment.
        return shadowed(contoured(drawing, size / 130, PARCHMENT, 0.4), (size / 90, size / 60), size / 100)
    design = DESIGNS[rank - 1]
    colour = design.accent or design.jewel
    strength = 0.7 + 0.3 * (rank - FIRST_GLOWING) / (len(DESIGNS) - FIRST_GLOWING)
    beams = rays(size / 2, 14, lighter(colour, 0.4), 0.9) if rank >= FIRST_RADIANT else ""
    return place(beams, size / 2, size / 2) + haloed(drawing, colour, size * 0.026 * strength, strength)


def pickaxe_picture(rank, size):
    # A plain pickaxe needs no room for crest and glow, so it is drawn larger.
    design = DESIGNS[rank - 1]
    side, shift = (0.91, 0) if design.crest else (0.95, 0.004)
    drawing = pickaxe(size * (0.49 + shift), size * (0.51 - shift), size * side, rank, 45)
    glints = GLINTS[:max(0, (rank - FIRST_GLINTING) // 6 + 1)]
    return _with_aura(drawing, rank, size) + place(sparkles(glints), size / 2, size / 2, size / 100)


def unknown_pickaxe(size):
    shape = silhouette(pickaxe(size / 2, size / 2, size * 0.92, angle=45), "#6a5a4c")
    return contoured(shape) + question_mark(size * 0.62, size * 0.72, size * 0.36)


for number in range(1, len(DESIGNS) + 1):
    add(f"kirka{number}", (50, 50), partial(pickaxe_picture, number, 50), "pickaxes_small",
        (PARCHMENT, SLATE))
    add(f"kirka{number}_110", (110, 110), partial(pickaxe_picture, number, 110), "pickaxes",
        (SLATE, PARCHMENT))
add("kirka_not_available", (50, 50), partial(unknown_pickaxe, 50), "pickaxes_small")
add("kirka_not_availablex_110", (110, 110), partial(unknown_pickaxe, 110), "pickaxes")
