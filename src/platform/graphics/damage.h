#pragma once

#include <vector>

#include "platform/graphics/draw_list.h"

namespace platform {

/// The parts of a screen that must be painted again, kept on a coarse grid so that marks merge.
class Damage {
public:
    explicit Damage(const PixelRect& screen);

    void mark(const PixelRect& area);
    /// Marks wherever the two lists may paint different pixels.
    void mark_differences(const DrawList& before, const DrawList& after);

    /// Rectangles within the screen that hold every mark and do not overlap.
    std::vector<PixelRect> rectangles() const;

private:
    PixelRect screen_;
    Grid<std::uint8_t> marked_;
};

}  // namespace platform
