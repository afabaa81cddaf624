/*
 * Shows a message with an Ok button over a backdrop, with an optional picture under the text.
 */
#include "Game/common/Message_panel.h"

#include "Game/common/looks.h"
#include "shell/q.h"

namespace {

constexpr At corner{170, 120};
constexpr Box text_box{corner.x + 25, corner.y + 20, 250, 145};

}  // namespace

void Message_panel::InitScreen() {
    add_backdrop([this] {
        // Checked at the time of the tap, not when the panel is built.
        if (backdrop_ == Backdrop::closes) click_ok();
    });
    add_image("award_fon_1", corner);
    // Without it a tap on the panel would go through to the backdrop.
    add_tap_area({corner.x, corner.y, 300, 230});
    text_1 = &add_label(first_text_, text_box, {.size = text_size_});
    picture_ = &add_image("", corner);
    add_button(look::small_green, {corner.x + 105, corner.y + 170}, "Ok", [this] { click_ok(); });
}

void Message_panel::show(std::string_view message) {
    text_1->set_text(message);
    visible = true;
}

void Message_panel::set_picture(std::string_view name, At at) {
    picture_->new_preload_texture(name);
    picture_->set_position(corner.x + at.x, corner.y + at.y);

    platform::TextFormat format = text_1->format();
    // The text is fitted into the space above the picture: at.y = 100 leaves 120 + 100 - 140 = 80
    // units. An empty name gives back the full 145.
    format.fit_height = q::r(name.empty() ? text_box.height : corner.y + at.y - text_box.y);
    text_1->set_format(format);
}
