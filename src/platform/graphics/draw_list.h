#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"
#include "platform/text/text_layout.h"

namespace platform {

/// One thing to paint: a picture, a text, or with neither a filled rectangle.
struct DrawItem {
    Rect area;         ///< In the item's own coordinates: the rectangle, or what the pixel data covers.
    Matrix matrix;     ///< From the item's own coordinates to the screen.
    PixelRect bounds;  ///< On the screen, after clipping. Never empty; nothing is painted outside it.
    double alpha = 1;
    Rgb color = 0;  ///< Of a filled rectangle.
    const Picture* picture = nullptr;
    std::shared_ptr<const TextLayout> text;

    /// Equal items paint the same pixels.
    bool operator==(const DrawItem&) const = default;
};

/// All that a frame shows, from back to front.
using DrawList = std::vector<DrawItem>;

}  // namespace platform
