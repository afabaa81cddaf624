"""The list of all pictures. Drawing modules add to it when they are imported."""

import importlib
import pkgutil
from dataclasses import dataclass
from typing import Callable

from .palette import PARCHMENT
from .svg import document, place


@dataclass(frozen=True)
class Picture:
    name: str
    size: tuple[int, int]
    draw: Callable[[], str]
    sheet: str  # The contact sheet that shows it.
    backgrounds: tuple[str, ...]  # The colours that it lies on in the game.
    scale: float  # Design units to one unit of the drawing.

    def svg(self):
        return document(place(self.draw(), scale=self.scale), self.size)


_pictures = {}


def add(name, size, draw, sheet, on=PARCHMENT, scale=1):
    """Registers `draw`, a function without arguments. `on` is a colour or a tuple of colours."""
    if name in _pictures:
        raise ValueError(f"two pictures are called {name}")
    _pictures[name] = Picture(name, size, draw, sheet, (on,) if isinstance(on, str) else on, scale)


def picture(name, size, sheet, on=PARCHMENT, scale=1):
    """`add` as a decorator. Stack several to make one drawing at several sizes."""
    def register(draw):
        add(name, size, draw, sheet, on, scale)
        return draw
    return register


def all_pictures():
    """Every picture by name, after importing every module of the package."""
    package = importlib.import_module(__package__)
    for module in pkgutil.walk_packages(package.__path__, f"{__package__}."):
        if not module.name.endswith("__main__"):
            importlib.import_module(module.name)
    return _pictures
