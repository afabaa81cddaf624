/*
 * Maps up to three pictures onto the states of a button and passes pointer events through an
 * optional mask before handlers see them. The caption is a separate display object beside the
 * button, not inside it, so moves and visibility changes are handed on to it here.
 */
#include "Uni_core/Uni_button.h"

#include "Uni_core/Assets.h"
#include "platform/numbers.h"

using platform::StateButton;
using platform::to_int;

namespace {

// A third name takes precedence: the second is then dropped and hover looks normal. An empty name
// falls back to the normal picture.
StateButton::Pictures named_states(std::string_view first, std::string_view second, std::string_view third) {
    const Picture* normal = Assets::get_bitmap_data(first);
    if (!third.empty()) return {normal, normal, Assets::get_bitmap_data(third), normal};
    return {normal, second.empty() ? normal : Assets::get_bitmap_data(second), normal, normal};
}

StateButton::Pictures bitmap_states(const Bitmap& first, const Bitmap* second, const Bitmap* third) {
    const Picture* normal = first.picture;
    // Without `second`, `third` is ignored too.
    if (second == nullptr) return {normal, normal, normal, normal};
    return {normal, second->picture, third != nullptr ? third->picture : nullptr, normal};
}

}  // namespace

bool passes_mask(std::string_view mask_name, Point at) {
    if (mask_name.empty()) return true;
    const Picture* mask = Assets::get_bitmap_data(mask_name);
    // A named mask that has no picture blocks every point, and the bounds check keeps the pixel
    // lookup inside the picture.
    if (mask == nullptr || !platform::PixelRect{0, 0, mask->width(), mask->height()}.contains(at))
        return false;
    return mask->pixels().row(to_int(at.y))[to_int(at.x)] == 0xFF000000;
}

Uni_button::Uni_button(std::string_view texture1, std::string_view texture2, std::string_view texture3,
                       std::string_view mask)
    : Widget(Units::pixels),
      button_f(std::make_shared<StateButton>(named_states(texture1, texture2, texture3))),
      mask_name(mask) {}

Uni_button::Uni_button(const Bitmap& b1, const Bitmap* b2, const Bitmap* b3)
    : Widget(Units::pixels), button_f(std::make_shared<StateButton>(bitmap_states(b1, b2, b3))) {}

void Uni_button::listen(Pointer event, const platform::PointerHandler& func) {
    // The handler holds `this`, so the `Uni_button` must outlive any event its display object can
    // still receive.
    button_f->on(event, [this, func](Point at) {
        if (passes_mask(mask_name, at)) func(at);
    });
}

void Uni_button::click_up(const Callback& func) {
    listen(Pointer::click, [func](Point) { func(); });
}

void Uni_button::click_up(const std::function<void(int)>& func) {
    // `nomer` is read at the click, so it may be set after the handler is added.
    listen(Pointer::click, [this, func](Point) { func(nomer); });
}

void Uni_button::click_down(const Callback& func) {
    listen(Pointer::down, [func](Point) { func(); });
}

void Uni_button::click_down(const std::function<void(int)>& func) {
    listen(Pointer::down, [this, func](Point) { func(nomer); });
}

void Uni_button::make_text(std::string_view text, int size, Rgb color, double delta_y_param) {
    // A second call makes a new text object, which has to be added to the display anew.
    text_obj.emplace(to_int(button_f->width()), to_int(button_f->height()), text, size, color);
    delta_x = 0;
    delta_y = delta_y_param;
    moved();
}

void Uni_button::make_fitted_text(std::string_view text, int size, Rgb color, double margin_x,
                                  double margin_top, double margin_bottom) {
    // A button of 100 by 40 pixels with margins 6, 2 and 6 leaves 88 by 32 for the text, offset by
    // 6, 2.
    text_obj.emplace(to_int(button_f->width() - 2 * margin_x),
                     to_int(button_f->height() - margin_top - margin_bottom), text, size, color);
    text_obj->text->fit(VAlign::middle);
    delta_x = margin_x;
    delta_y = margin_top;
    moved();
}

void Uni_button::moved() {
    if (text_obj) text_obj->set_position(x() + delta_x, y() + delta_y);
}

void Uni_button::set_visible(bool visible) {
    button_f->visible = visible;
    if (text_obj) text_obj->set_visible(visible);
}
