/*
 * Shows one gem kind's level with the gain and price of the next purchase, and carries that
 * purchase out. The number of levels comes from the tab, so a change of mode there calls for
 * refresh_text here.
 */
#include "Game/upgrades/scr3_card_sprite.h"

#include "Game/common/looks.h"
#include "Game/upgrades/scr3_sprite.h"
#include "Logic/L_scr_3.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "texts/Translater.h"

void scr3_card_sprite::InitScreen() {
    // Spares each frame the cards that are scrolled out of sight.
    clip = to_pixels({0, 0, 296, 57});
    add_image("card_upgrade_scr3_el_56", {0, 0});
    add_image(gem_picture(nomer), {4, 3});
    level_ = &add_label("", {4, 34, 52, 20},
                        {.size = 15, .color = ink::white, .align = Align::right, .outline = ink::brown});
    gain_ = &add_label("", {57, 4, 187, 28}, {.size = 13, .color = ink::brown, .align = Align::left});
    price_label_ =
        &add_label("", {60, 31, 178, 22}, {.size = 17, .color = ink::green, .align = Align::right});
    button_ = &add_button(look::arrow_up, {243, 4}, [this] { button_click_up(); });
    refresh_text();
}

void scr3_card_sprite::refresh_text() {
    const int levels = tab_.levels_per_tap();
    // Kept in the member so that select_wind can compare it with the money without computing it
    // again; it goes stale if the level or the mode changes without a refresh.
    price = L_scr_3::price(nomer, levels);
    level_->set_text(std::to_string(L_scr_3::level(nomer)));
    gain_->set_text("+" + q::fixed(L_scr_3::gain(nomer, levels), 0) + text(Text::gem_mining_bonus) + " (" +
                    q::get_string_many(L_scr_3::gems_per_find(nomer)) + ") ");
    price_label_->set_text(q::get_string_many(price) + "$");
    select_wind();
}

void scr3_card_sprite::select_wind() {
    button_->set_visible(price <= main_param::total_many);
}

void scr3_card_sprite::button_click_up() {
    L_scr_3::buy(nomer, tab_.levels_per_tap());
    refresh_text();
    // The purchase may leave too little money for other cards, so the tab checks the buttons of
    // them all.
    tab_.select_wind();
}
