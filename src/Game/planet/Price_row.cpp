/*
 * Shows a price beside the amount held and can shake the row around the x it had when InitScreen
 * ran, so the row must be placed before that.
 */
#include "Game/planet/Price_row.h"

#include "Game/common/looks.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr double swing = 20;

}  // namespace

void Price_row::InitScreen() {
    rest_x_ = x;
    frame_ = &add_image("", {0, 0});
    picture_ = &add_image("", {10, 5});
    price_line_ = &add_label("", {70, 4, 190, 30}, {.size = 22, .align = Align::left});
    held_line_ = &add_label("", {70, 33, 190, 21}, {.size = 14, .color = ink::brown, .align = Align::left});
}

void Price_row::show(std::string_view picture, double price, double held) {
    // Holding exactly the price counts as enough.
    frame_->new_preload_texture(price <= held ? "enough_h60" : "not_enough_h60");
    picture_->new_preload_texture(picture);
    price_line_->set_text(q::get_string_many(price));
    held_line_->set_text(text(Text::you_have) + q::get_string_many(held));
}

void Price_row::shake() {
    stop_animations(*this);
    // The swings follow one another at 0, 0.2 and 0.6 seconds; the middle one takes twice as long
    // because it covers 40 units, not 20. Their targets are fixed, so repeated shakes do not make
    // the row drift.
    animate(*this, 0.2, {.x = rest_x_ + q::r(swing)});
    animate(*this, 0.4, {.x = rest_x_ - q::r(swing), .delay = 0.2});
    animate(*this, 0.2, {.x = rest_x_, .delay = 0.6});
}
