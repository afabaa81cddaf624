/*
 * Does the work that nodes of the display tree share. Drawing passes a context down, and each node
 * multiplies in its matrix and alpha and narrows the clip. Hit testing takes a point down through
 * inverse matrices, and a pointer event rises from an object through its parents.
 */
#include "platform/display/display_object.h"

#include <cmath>
#include <numbers>

#include "platform/display/sprite.h"

namespace platform {

std::optional<DrawItem> DrawContext::item_for(const Rect& area) const {
    const PixelRect bounds = snapped(matrix.apply_to_rect(area)).intersected(clip);
    if (bounds.empty()) return std::nullopt;
    return DrawItem{.area = area, .matrix = matrix, .bounds = bounds, .alpha = alpha};
}

void DisplayObject::set_width(double pixels) {
    // The natural width is unscaled, so repeated calls do not add up: content 50 wide set to 100
    // gets scale 2. Empty content keeps its scale, which avoids a division by zero.
    if (const double natural = own_bounds().width; natural > 0) scale_x = pixels / natural;
}

void DisplayObject::set_height(double pixels) {
    if (const double natural = own_bounds().height; natural > 0) scale_y = pixels / natural;
}

Point DisplayObject::to_screen(Point own) const {
    return screen_matrix().apply(own);
}

Matrix DisplayObject::matrix() const {
    if (rotation == 0) return {scale_x, 0, 0, scale_y, x, y};
    const double radians = rotation * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {scale_x * cos, scale_x * sin, -scale_y * sin, scale_y * cos, x, y};
}

Matrix DisplayObject::screen_matrix() const {
    return parent_ != nullptr ? parent_->screen_matrix() * matrix() : matrix();
}

void DisplayObject::draw(const DrawContext& outer) const {
    if (!visible || alpha <= 0) return;
    // An alpha above 1 counts as 1, so a child cannot be more opaque than its container; 0.5
    // inside 0.5 gives 0.25.
    DrawContext context{outer.list, outer.matrix * matrix(), outer.clip, outer.alpha * std::min(alpha, 1.0)};
    if (clip) context.clip = context.clip.intersected(snapped(context.matrix.apply_to_rect(*clip)));
    if (!context.clip.empty()) draw_content(context);
}

DisplayObject* DisplayObject::object_at(Point in_parent) {
    if (!visible) return nullptr;
    const auto inverse = matrix().inverse();
    // A matrix without an inverse, as with a scale of 0, leaves no area to hit.
    if (!inverse) return nullptr;
    const Point own = inverse->apply(in_parent);
    return clip && !clip->contains(own) ? nullptr : content_at(own);
}

void DisplayObject::dispatch(Pointer event, Point on_screen) {
    const Point own = screen_matrix().inverse().value_or(Matrix{}).apply(on_screen);
    // A copy, because a handler may add handlers.
    for (const auto& [wanted, handler] : std::vector(handlers_)) {
        if (wanted == event) handler(own);
    }
    // Passes on the screen position, because each parent converts it to its own coordinates.
    if (parent_ != nullptr) parent_->dispatch(event, on_screen);
}

void DisplayObject::enter_display() {
    // The flag is set before the call, so a repeated entry returns here and added_to_display()
    // runs once.
    if (std::exchange(on_display_, true)) return;
    added_to_display();
}

}  // namespace platform
