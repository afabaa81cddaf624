/*
 * Draws the two bars above the shop's grid and passes their taps on through callbacks. The first
 * bar only reports that the older rows are wanted. The second writes the shared mode_buy and then
 * reports the change; its own look follows when the owner calls redraw.
 */
#include "Game/shop/shop_bars.h"

#include "Game/common/looks.h"
#include "texts/Translater.h"

namespace {

constexpr At buy_one_at{104, 8};
constexpr At buy_all_at{340, 8};

// The captions are labels apart from the buttons, so a caption stays when its button is hidden for
// the active mode.
constexpr Box caption_box(At button) {
    return {button.x + 6, button.y + 2, 178, 44};
}

}  // namespace

void Hidden_pickaxes_bar::InitScreen() {
    add_panel({10, 0, 610, bar_height});
    message_ = &add_label("", {10, 12, 430, 26}, {.color = ink::brown});
    add_button(look::green, {440, 5}, text(Text::show), on_show_);
}

void Hidden_pickaxes_bar::set_count(int hidden) {
    message_->set_text(text(Text::hidden_pickaxes_before) + std::to_string(hidden) +
                       text(Text::hidden_pickaxes_after));
}

void Buy_mode_bar::InitScreen() {
    constexpr LabelStyle caption{.size = 14, .color = ink::white, .outline = ink::brown};
    add_panel({10, 0, 610, 68});
    buy_one_ = &add_button(look::blue, buy_one_at, [this] { buy_s_click(); });
    buy_all_ = &add_button(look::blue, buy_all_at, [this] { buy_all_click(); });
    lit_picture_ = &add_image(look::orange.normal, buy_one_at);
    tick_ = &add_image("buy_new_kirka_card_button_in_use", {0, 14});
    add_label(text(Text::buy_one_pickaxe), caption_box(buy_one_at), caption);
    add_label(text(Text::buy_max_pickaxes), caption_box(buy_all_at), caption);
}

void Buy_mode_bar::redraw() {
    // In mode 1 the button for all is hidden, and the lit picture moves to its place at x 340 with
    // the tick at 530.
    const bool for_all = buy_new_kirka_zone_state::mode_buy == 1;
    buy_one_->set_visible(for_all);
    buy_all_->set_visible(!for_all);
    lit_picture_->set_x(for_all ? buy_all_at.x : buy_one_at.x);
    tick_->set_x(for_all ? 530 : 60);
}

void Buy_mode_bar::buy_s_click() {
    // The mode is stored before the callback, because the layout that it starts calls redraw,
    // which reads mode_buy.
    buy_new_kirka_zone_state::mode_buy = 0;
    on_change_();
}

void Buy_mode_bar::buy_all_click() {
    buy_new_kirka_zone_state::mode_buy = 1;
    on_change_();
}
