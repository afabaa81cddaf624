/*
 * Holds the choice of how many levels a tap buys and hands it to the gem cards below. The cards
 * ask for it through levels_per_tap whenever they refresh, so a new mode takes effect by
 * refreshing them all. The other calls pass straight to the list.
 */
#include "Game/upgrades/scr3_sprite.h"

#include "Game/common/looks.h"
#include "Game/upgrades/scr3_sprite_gem_zone.h"

namespace {

constexpr int mode_count = 3;
// Modes count from 1, so the leading 0 only fills the unused slot.
constexpr Numbered<int, mode_count> levels_of_mode{0, 1, 10, 100};

constexpr At mode_button_at(int mode) {
    // Mode 3 lies at x = 205 + 160 = 365.
    return {205.0 + 80 * (mode - 1), 68};
}

}  // namespace

void scr3_sprite::InitScreen() {
    add_image("fon3_4", {5, 50});
    for (int mode = 1; mode <= mode_count; ++mode) {
        add_button({"x10_button", "x10_button_pressed"}, mode_button_at(mode),
                   [this, mode] { mode_click(mode); });
    }
    but_act = &add_image("x10_button_active", mode_button_at(mode_button));
    for (int mode = 1; mode <= mode_count; ++mode) {
        const At at = mode_button_at(mode);
        add_label("x" + std::to_string(levels_of_mode[mode]), {at.x, at.y + 2, 70, 28},
                  {.size = 18, .color = ink::white, .outline = ink::brown});
    }
    scr3_zone = &add_screen<scr3_sprite_gem_zone>({20, 110}, *this);
}

int scr3_sprite::levels_per_tap() const {
    return levels_of_mode[mode_button];
}

void scr3_sprite::mode_click(int mode) {
    // The mode is set first, as the marker and the cards read it during the restart.
    mode_button = mode;
    restart();
}

void scr3_sprite::restart() {
    but_act->set_x(mode_button_at(mode_button).x);
    scr3_zone->restart();
}

void scr3_sprite::prest_restart() {
    scr3_zone->scroll_to_top();
}

void scr3_sprite::select_wind() {
    scr3_zone->select_wind();
}

void scr3_sprite::ef() {
    scr3_zone->ef();
}
