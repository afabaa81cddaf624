"""Turns a picture into an optimised PNG file."""

import io
import subprocess

from PIL import Image

# Rendering large and averaging down hides the hairline gaps between shapes that share an edge.
OVERSAMPLING = 4


def render(picture, file):
    large = subprocess.run(["rsvg-convert", "--zoom", str(OVERSAMPLING)], input=picture.svg().encode(),
                           stdout=subprocess.PIPE, check=True).stdout
    Image.open(io.BytesIO(large)).convert("RGBA").reduce(OVERSAMPLING).save(file)
    # The colour type stays true colour, so that the game meets no palettes.
    subprocess.run(["optipng", "-quiet", "-o2", "-nx", "-strip", "all", file], check=True)
