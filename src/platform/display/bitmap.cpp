/*
 * Lists shared pictures for drawing; both classes go through draw_picture(), which adds an item
 * only if some of it would show within the clip.
 */
#include "platform/display/bitmap.h"

namespace platform {
namespace {

Rect bounds_of(const Picture* picture) {
    // A null picture counts as an empty rectangle, so callers need not test the pointer.
    return picture != nullptr ? to_rect({0, 0, picture->width(), picture->height()}) : Rect{};
}

void draw_picture(const DrawContext& context, const Picture* picture) {
    if (auto item = context.item_for(bounds_of(picture))) {
        item->picture = picture;
        context.list.push_back(std::move(*item));
    }
}

}  // namespace

Rect Bitmap::content_bounds() const {
    return bounds_of(picture);
}

void Bitmap::draw_content(const DrawContext& context) const {
    draw_picture(context, picture);
}

Rect StateButton::content_bounds() const {
    // Taken from the hit area and not the shown picture, so the button's size does not change with
    // its state.
    return bounds_of(pictures.hit_area);
}

void StateButton::draw_content(const DrawContext& context) const {
    switch (state_) {
        case PointerState::away:
            return draw_picture(context, pictures.normal);
        case PointerState::over:
            return draw_picture(context, pictures.hover);
        case PointerState::pressed:
            return draw_picture(context, pictures.pressed);
    }
}

}  // namespace platform
