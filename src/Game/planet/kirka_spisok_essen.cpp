/*
 * Shows one pickaxe beside the essences that can go into it. The owner sets `nomer` and calls
 * `redraw`; a choice in the right-hand list comes back as a kind to `click_bt_sel`, which inserts
 * it and refreshes the other views that show the pickaxe's essence.
 */
#include "Game/planet/kirka_spisok_essen.h"

#include "Game/Game_main.h"
#include "Game/common/Gem_slots.h"
#include "Game/common/looks.h"
#include "Game/planet/info_about_ess.h"
#include "Game/planet/kirka_page_scr.h"
#include "Game/planet/kirka_spisok_essen_zone.h"
#include "Game/planet/planet_scr.h"
#include "Game/shop/buy_new_kirka_sprite.h"
#include "Logic/planet/insertion.h"
#include "texts/Translater.h"

namespace {

constexpr Gem_slots::Layout chance_slots{
    .columns = slot_count,
    .step = {27, 0},
    .text_box = {-12, 33, 54, 22},
    .text_style = {.color = ink::white},
    .stagger = 22,
};

}  // namespace

void kirka_spisok_essen::InitScreen() {
    add_stretched_image("card_kirk_2_el_3", {4, 45, 196, 334});
    pickaxe_ = &add_image("", {47, 92});
    add_fill({11, 244, 182, 96}, 0x000000, 0.25);
    chances_ = &add_screen<Gem_slots>({20, 254}, chance_slots);
    add_stretched_image("fon_2scr", {200, 45, 435, 334});
    right_zone = &add_screen<kirka_spisok_essen_zone>({200, 52}, [this](int kind) { click_bt_sel(kind); });
    add_button(look::cross, {11, 55}, close_);
}

void kirka_spisok_essen::redraw() {
    pickaxe_->new_preload_texture(pickaxe_picture(nomer, "_110"));
    chances_->show_chances(nomer, " %");
    right_zone->reset(nomer);
}

void kirka_spisok_essen::click_bt_sel(int kind) {
    planet_scr& hub = *Game_main::scr_planet;
    // A pickaxe that already holds an essence is refused before anything changes, and the list
    // stays open under the message.
    if (insertion::holds_essence(nomer)) return hub.show_message(text(Text::pickaxe_has_essence));
    insertion::insert(nomer, kind);
    close_();
    // Redrawing comes after the insertion, so that the page, the shop and the information window
    // read the new state.
    hub.kirk_scr->redraw();
    Game_main::buy_new_kirka->Redraw();
    Game_main::_info_about_ess->redraw();
}
