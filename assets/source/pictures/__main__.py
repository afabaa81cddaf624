"""Renders the pictures whose name or sheet matches the argument (all, without one) and their sheets."""

import re
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .registry import all_pictures
from .render import render
from .sheets import write_sheets

ROOT = Path(__file__).resolve().parents[3]
IMAGES = ROOT / "assets" / "images"
SHEETS = ROOT / "build" / "art"
JOBS = 4


def make_picture(name):
    render(all_pictures()[name], IMAGES / f"{name}.png")


def make_sheet(sheet):
    members = [picture for picture in all_pictures().values()
               if picture.sheet == sheet and (IMAGES / f"{picture.name}.png").exists()]
    write_sheets(sheet, members, IMAGES, SHEETS)


def main(pattern=".*"):
    chosen = [picture for picture in all_pictures().values()
              if re.fullmatch(pattern, picture.name) or re.fullmatch(pattern, picture.sheet)]
    if not chosen:
        sys.exit(f"no picture or sheet matches {pattern}")
    for folder in (IMAGES, SHEETS):
        folder.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(JOBS) as pool:
        list(pool.map(make_picture, [picture.name for picture in chosen]))
        list(pool.map(make_sheet, {picture.sheet for picture in chosen}))
    print(f"{len(chosen)} pictures made; contact sheets are in {SHEETS}")


if __name__ == "__main__":
    main(*sys.argv[1:2])
