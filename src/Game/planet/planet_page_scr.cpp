/*
 * Joins the jump buttons, the strip of cards and the level-up dialog. A jump sets a target offset
 * and starts an animation of the strip's `pos`, which `ef` follows frame by frame. The same `ef`
 * refreshes the cards, and the dialog if it is open, at intervals.
 */
#include "Game/planet/planet_page_scr.h"

#include "Game/planet/amulet_looks.h"
#include "Game/planet/planet_page_amulet_buy.h"
#include "Game/planet/planet_page_zone.h"
#include "texts/Translater.h"

namespace {

constexpr int frames_between_refreshes = 30;
constexpr double jump_seconds = 1;

}  // namespace

void planet_page_scr::InitScreen() {
    add_frame(text(Text::amulets_caption), 22);
    add_jump_row();
    zone = &add_screen<planet_page_zone>({20, 171});
    buy_and_up = &add_hidden_screen<planet_page_amulet_buy>({0, 0});
}

void planet_page_scr::add_jump_row() {
    add_panel({10, 100, 620, 70});
    for (int i = 0; i < L_planet::count_of_planet_amulet; ++i) {
        const At at{12.0 + 56 * i, 105};
        Uni_button& button = add_button({"amulet_bt1_60"}, at, {});
        // Buttons count from 0, as the strip's cards do, while `icons_` goes by amulet number,
        // from 1.
        button.nomer = i;
        button.click_down([this](int nomer) { top_am_button_array_click(nomer); });
        icons_[i + 1] = &add_image("", {at.x + 3, at.y + 4});
    }
}

void planet_page_scr::open() {
    visible = true;
    buy_and_up->visible = false;
    reset();
}

void planet_page_scr::reset() {
    for (int amulet = 1; amulet <= L_planet::count_of_planet_amulet; ++amulet) {
        const bool created = L_planet::open_planet[amulet] > 0;
        icons_[amulet]->new_preload_texture(created ? amulet_picture(amulet, "_50") : "planet_quest_60");
    }
}

void planet_page_scr::top_am_button_array_click(int i) {
    target = zone->offset_that_centres(i);
    have_click = true;
    platform::animate(zone->pos, jump_seconds, target);
    zone->repos();
}

void planet_page_scr::ef() {
    if (!visible) return;
    if (have_click) {
        // The animation changes only `pos`; without this call the cards would stay where they
        // were.
        zone->repos();
        have_click = zone->pos != target;
    }
    // The counter starts at 0, so the first visible frame refreshes. From -30 it then takes 31
    // visible frames to reach 1.
    if (++qcv > 0) {
        qcv = -frames_between_refreshes;
        zone->reset();
        if (buy_and_up->visible) buy_and_up->reset();
    }
}
