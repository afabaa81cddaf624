/*
 * Shows a pickaxe for sale and handles its purchase. `InitScreen` builds the widgets for every
 * state, and `Redraw` chooses among them by the price, the money and the flags `new_kirka` and
 * `now_kirka`. The owner must therefore set the flags before it calls `Redraw`. Clicks on the
 * essence lead to the information window, clicks on the price to the shop logic.
 */
#include "Game/shop/buy_new_kirka_card.h"

#include "Game/Game_main.h"
#include "Game/common/Drag_zone.h"
#include "Game/common/Gem_slots.h"
#include "Game/common/looks.h"
#include "Game/planet/info_about_ess.h"
#include "Logic/Kirka.h"
#include "Logic/pickaxe_shop.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr Box essence_slot{10, 115, 100, 100};
constexpr Box button{10, 216, 170, 40};

constexpr LabelStyle white_text(int size) {
    return {.size = size, .color = ink::white, .align = Align::left};
}

}  // namespace

void buy_new_kirka_card::InitScreen() {
    add_image("card_kirk_2_el_4", {0, 0});
    add_image(pickaxe_picture(nomer, "_110"), {6, 14});
    add_label("#" + std::to_string(nomer), {10, 7, 60, 22},
              {.size = 16, .color = ink::white, .align = Align::left, .outline = ink::brown});
    essence_ = &add_image("", {essence_slot.x, essence_slot.y});
    add_tap_area(essence_slot, [this] { mouse_ess_click(); });
    add_finds();
    add_offer();
    // Cover and catcher come after the other widgets, so that on an older pickaxe they lie over
    // the whole card and take its presses.
    cover_ = &add_image("buy_new_kirka_card_button_old_big", {0, 0});
    press_catcher_ = &add_tap_area({0, 0, 190, 260});
    // Uses nearly all the pointers set above, so it must stay last.
    Redraw();
}

void buy_new_kirka_card::add_finds() {
    chances_ = &add_screen<Gem_slots>(
        {115, 5},
        Gem_slots::Layout{.step = {0, 30}, .text_box = {30, 0, 42, 30}, .text_style = white_text(14)});
    const double meteorite_chance = Kirka::meteorit_veroyatnost[nomer];
    // Decided once, when the card is built: a pickaxe with no chance of meteorites gets neither
    // icon nor figure.
    if (meteorite_chance <= 0) return;
    add_image("piece_30", {108, 190});
    add_label(q::plain(meteorite_chance) + "%", {136, 190, 50, 28}, white_text(13));
}

void buy_new_kirka_card::add_offer() {
    in_use_tick_ = &add_image("buy_new_kirka_card_button_in_use", {18, 214});
    in_use_label_ = &add_label(text(Text::in_use), {60, 220, 122, 30}, white_text(18));
    // The red picture fills the green button's place beneath it and shows when that is hidden. The
    // price is added last, over both.
    too_dear_ = &add_stretched_image("buy_new_kirka_card_button_red", button);
    buy_button_ = &add_button(look::green, {button.x, button.y}, [this] { click_button(); });
    price_label_ = &add_label("", {button.x + 6, button.y + 2, button.width - 12, button.height - 8},
                              {.size = 20, .color = ink::white, .outline = ink::brown});
}

void buy_new_kirka_card::Redraw() {
    essence_->new_preload_texture(essence_picture(Kirka::es_kirk_array[nomer]));
    chances_->show_chances(nomer);

    // Kept in the member because `click_button` pays this figure, the one on display.
    price_number = pickaxe_shop::price(nomer);
    // Money equal to the price is enough.
    const bool affordable = price_number <= main_param::total_many;
    // Drawing has a lasting effect here: a pickaxe once affordable is revealed, and this branch
    // never takes that back.
    if (affordable) pickaxe_shop::reveal(nomer);

    price_label_->set_text(q::get_string_many(price_number) + "$");
    price_label_->visible = !now_kirka;
    too_dear_->set_visible(!now_kirka);
    buy_button_->set_visible(!now_kirka && affordable);
    in_use_tick_->set_visible(now_kirka);
    in_use_label_->visible = now_kirka;
    cover_->set_visible(!new_kirka);
    press_catcher_->visible = !new_kirka;
}

void buy_new_kirka_card::click_button() {
    // A press that the grid has marked with `mouse_mode_10px` does not buy.
    if (grid_.mouse_mode_10px) return;
    // A purchase closes the shop through the shared state; the card is redrawn either way.
    if (pickaxe_shop::buy(nomer, price_number, Buy_new_kirka::client)) Buy_new_kirka::visible = 0;
    Redraw();
}

void buy_new_kirka_card::mouse_ess_click() {
    // A pickaxe not yet revealed has no information window to open.
    if (grid_.mouse_mode_10px || Kirka::open_kirk[nomer] == 0) return;
    Game_main::_info_about_ess->open(nomer);
}
