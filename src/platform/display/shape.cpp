/*
 * Keeps a list of coloured rectangles and turns it into draw items. Fills go out in the order they
 * were added, so a later one covers an earlier one. Hit testing and bounds read the same list but
 * ignore opacity, so a fill too faint to paint still counts in both.
 */
#include "platform/display/shape.h"

namespace platform {
namespace {

/// Fills this faint are hit areas: nobody could see them, and painting them would cost.
constexpr double invisible_opacity = 0.01;

}  // namespace

void Shape::outline_rect(const Rect& rect, double line_width, Rgb color, double opacity) {
    const Rect outer = rect.grown(line_width / 2);
    const Rect inner = rect.grown(-line_width / 2);
    // The top and bottom strips take the corners and the sides span just the inner height, so a
    // translucent line is not blended twice there. A 100 by 50 rectangle with a line of 2 gets
    // strips 102 wide and sides 48 high.
    fill_rect({outer.x, outer.y, outer.width, line_width}, color, opacity);
    fill_rect({outer.x, inner.bottom(), outer.width, line_width}, color, opacity);
    fill_rect({outer.x, inner.y, line_width, inner.height}, color, opacity);
    fill_rect({inner.right(), inner.y, line_width, inner.height}, color, opacity);
}

Rect Shape::content_bounds() const {
    Rect bounds;
    for (const Fill& fill : fills_) bounds = bounds.united(fill.rect);
    return bounds;
}

void Shape::draw_content(const DrawContext& context) const {
    for (const Fill& fill : fills_) {
        if (context.alpha * fill.opacity <= invisible_opacity) continue;
        if (auto item = context.item_for(fill.rect)) {
            item->color = fill.color & 0xFFFFFF;
            item->alpha *= fill.opacity;
            context.list.push_back(std::move(*item));
        }
    }
}

DisplayObject* Shape::content_at(Point own) {
    return std::ranges::any_of(fills_, [&](const Fill& fill) { return fill.rect.contains(own); }) ? this
                                                                                                  : nullptr;
}

}  // namespace platform
