#pragma once

#include <vector>

#include "platform/display/display_object.h"

namespace platform {

/// Filled and outlined rectangles. All of them take the pointer, however transparent.
class Shape : public DisplayObject {
public:
    void fill_rect(const Rect& rect, Rgb color, double opacity = 1) {
        fills_.push_back({rect, color, opacity});
    }
    /// The line is centred on the rectangle's edge.
    void outline_rect(const Rect& rect, double line_width, Rgb color, double opacity = 1);
    void clear() { fills_.clear(); }

protected:
    Rect content_bounds() const override;
    void draw_content(const DrawContext& context) const override;
    DisplayObject* content_at(Point own) override;

private:
    struct Fill {
        Rect rect;
        Rgb color;
        double opacity;
    };

    std::vector<Fill> fills_;
};

}  // namespace platform
