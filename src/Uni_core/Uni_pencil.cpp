/*
 * Wraps either a stretched picture or a drawn rectangle and adds an optional caption and click
 * handler. Position, size and visibility go through `object()`, which follows `g()`, so once a
 * picture box has a button they apply to that button and no longer to the picture.
 */
#include "Uni_core/Uni_pencil.h"

#include "Uni_core/Assets.h"
#include "Uni_core/Uni_button.h"
#include "shell/Main_state.h"
#include "shell/q.h"

namespace {

constexpr double caption_share = 0.94;
constexpr double caption_inset = 0.03;

}  // namespace

Uni_pencil::Uni_pencil(double width, double height, const PencilLook& look) : Widget(Units::design) {
    // The kind is fixed here: exactly one of `drawing_` and `image_` is set, and `generate_new`
    // relies on that.
    if (look.img1.empty()) {
        drawing_ = std::make_shared<Shape>();
    } else {
        image_.emplace();
    }
    generate_new(width, height, look);
}

std::shared_ptr<DisplayObject> Uni_pencil::g() const {
    if (pencil_button) return pencil_button;
    if (image_) return image_->g();
    return drawing_;
}

void Uni_pencil::generate_new(double width, double height, const PencilLook& look) {
    if (image_) {
        // The picture is swapped before stretching, because the swap keeps the old scale. An empty
        // name keeps the current picture.
        if (!look.img1.empty()) image_->new_preload_texture(look.img1);
        image_->stretch(width, height);
        return;
    }
    const platform::Rect box = platform::to_rect({0, 0, q::r(width), q::r(height)});
    drawing_->clear();
    drawing_->fill_rect(box, look.color, look.alpha_color / 255.0);
    if (look.line_width > 0) {
        drawing_->outline_rect(box, look.line_width, look.color_line, look.color_alpha_line / 255.0);
    }
}

void Uni_pencil::make_text(std::string_view text, int size, Rgb color, Align align, VAlign valign) {
    const double scale = Main_state::scale;
    // The object's size is in pixels and `scale` turns it into design units. At a scale of 0.5, a
    // box 200 pixels wide is 100 units: 94 for the text and an inset of 3 on either side.
    text_obj.emplace(object().width() * scale * caption_share, object().height() * scale, text, size, color,
                     align);
    valign_text = valign;
    place_caption();
}

void Uni_pencil::new_text(std::string_view text) {
    text_obj->text->set_text(text);
    place_caption();
}

void Uni_pencil::place_caption() {
    const DisplayObject& box = object();
    const double scale = Main_state::scale;
    double drop = 0;
    if (valign_text != VAlign::top) {
        // In pixels: a text 20 high in a box of 60 leaves 40 spare, so it drops by 20 in the
        // middle or by 38 at the bottom.
        const double spare = box.height() - text()->text_height();
        drop = valign_text == VAlign::middle ? spare / 2 : spare - 2;
    }
    text_obj->set_position(box.x * scale + box.width() * scale * caption_inset, box.y * scale + drop * scale);
}

void Uni_pencil::moved() {
    if (text_obj) place_caption();
}

void Uni_pencil::make_button(const Callback& func, std::string_view img_3, std::string_view mask) {
    if (image_) {
        const Picture* normal = image_->bit->picture;
        pencil_button =
            std::make_shared<SimpleButton>(normal, img_3.empty() ? normal : Assets::get_bitmap_data(img_3));
        pencil_button->x = q::r(x());
        pencil_button->y = q::r(y());
    }
    // For a picture box `object()` is now the new button. The mask name is copied because the view
    // may not outlast this call.
    object().on(Pointer::click, [func, mask_name = std::string(mask)](Point at) {
        if (passes_mask(mask_name, at)) func();
    });
}

void Uni_pencil::set_visible(bool visible) {
    object().visible = visible;
    if (text_obj) text_obj->set_visible(visible);
}
