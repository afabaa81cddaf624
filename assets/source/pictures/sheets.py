"""Contact sheets: a family of pictures on the backgrounds that it lies on."""

from PIL import Image, ImageDraw

from .palette import INK, PARCHMENT_FRAME

WIDTH = 1600
GAP = 6
CAPTION_HEIGHT = 12
LETTER_WIDTH = 6


def _tile(picture, background, folder, zoom):
    image = Image.open(folder / f"{picture.name}.png").convert("RGBA")
    image = image.resize((image.width * zoom, image.height * zoom), Image.BICUBIC)
    tile = Image.new("RGBA", (image.width + 2 * GAP, image.height + 2 * GAP + CAPTION_HEIGHT), background)
    tile.alpha_composite(image, (GAP, GAP))
    pen = ImageDraw.Draw(tile)
    pen.rectangle((0, tile.height - CAPTION_HEIGHT, tile.width, tile.height), PARCHMENT_FRAME)
    pen.text((2, tile.height - CAPTION_HEIGHT), picture.name[:tile.width // LETTER_WIDTH], INK)
    return tile


def _in_rows(tiles):
    width = max(WIDTH, *(tile.width for tile in tiles))
    spots, x, y, bottom = [], 0, 0, 0
    for tile in tiles:
        if x + tile.width > width:
            x, y = 0, bottom
        spots.append((x, y))
        x, bottom = x + tile.width, max(bottom, y + tile.height)
    sheet = Image.new("RGB", (width, bottom), PARCHMENT_FRAME)
    for tile, spot in zip(tiles, spots):
        sheet.paste(tile, spot)
    return sheet


def write_sheets(name, pictures, image_folder, sheet_folder):
    """Writes NAME.png at real size and NAME_enlarged.png."""
    layers = max(len(picture.backgrounds) for picture in pictures)
    shown = [(picture, picture.backgrounds[layer])
             for layer in range(layers) for picture in pictures if layer < len(picture.backgrounds)]
    enlargement = 3 if max(picture.size[0] for picture in pictures) <= 80 else 2
    for suffix, zoom in (("", 1), ("_enlarged", enlargement)):
        tiles = [_tile(picture, background, image_folder, zoom) for picture, background in shown]
        _in_rows(tiles).save(sheet_folder / f"{name}{suffix}.png")
