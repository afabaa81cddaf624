#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/geometry.h"

namespace platform {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

/// A pixel as 0xAARRGGBB, its colour already multiplied by its alpha.
using Pixel = std::uint32_t;

/// Rows of cells, top to bottom.
template <typename Cell>
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;

    Grid() = default;
    Grid(int columns, int rows, Cell value = {})
        : width(columns), height(rows), cells(static_cast<std::size_t>(columns) * rows, value) {}

    Cell* row(int y) { return cells.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Cell* row(int y) const { return cells.data() + static_cast<std::ptrdiff_t>(y) * width; }

    bool operator==(const Grid&) const = default;
};

using Image = Grid<Pixel>;

/// How much of each pixel a shape covers, 0 to 255.
using Coverage = Grid<std::uint8_t>;

/// `source` scaled to the given size with a smooth, sharp filter.
Image resample(const Image& source, int width, int height);

/// A large rectangle round the image's centre in which every pixel is opaque; empty when there is none.
PixelRect solid_area(const Image& image);

/// The smallest rectangle that holds every pixel that is not wholly transparent.
PixelRect inked_area(const Image& image);

/// Somebody else's pixels, to paint on.
struct Canvas {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< Pixels from one row to the next.

    static Canvas of(Image& image) { return {image.cells.data(), image.width, image.height, image.width}; }

    Pixel* at(int x, int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride + x; }
};

}  // namespace platform
