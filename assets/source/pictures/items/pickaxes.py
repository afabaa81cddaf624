"""The pickaxes."""

from ..palette import STEEL, WOOD
from ..shapes import bevelled, box
from ..svg import place


def pickaxe(x, y, size, rank=8, angle=40):
    """Pickaxe `rank`, filling a square of side `size` about x, y. At angle 0 it stands upright."""
    head = "M-44,-14 Q-26,-40 0,-40 Q26,-40 44,-14 Q22,-26 0,-26 Q-22,-26 -44,-14Z"
    parts = box(-4.5, -44, 9, 96, WOOD, 4, 2.4) + bevelled(head, STEEL, 2.4) + box(-8, -42, 16, 19, STEEL, 3, 2.4)
    return place(parts, x, y, size / 100, angle)
