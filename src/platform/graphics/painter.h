#pragma once

#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/layer.h"

namespace platform {

/// What shows where nothing is painted: dark earth.
inline constexpr Rgb backdrop_color = 0x1E140C;

/// Keeps a canvas in step with a changing draw list, painting only what has changed. The pictures that
/// it has painted must outlive it.
class Painter {
public:
    /// Gives the rectangles that it painted: none when nothing changed. The canvas must still hold what
    /// the last call left there, unless `invalidate` was called since.
    std::vector<PixelRect> paint(const DrawList& list, const Canvas& canvas);

    /// Makes the next call paint the whole canvas.
    void invalidate() { is_valid_ = false; }

private:
    DrawList painted_;
    bool is_valid_ = false;
    StretchCache stretched_;
};

/// The list painted from scratch.
Image paint(const DrawList& list, int width, int height);

}  // namespace platform
