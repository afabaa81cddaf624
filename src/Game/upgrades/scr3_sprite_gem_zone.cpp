/*
 * Scrolls the gem upgrade cards in two columns and leaves out the full rows below the lowest kind
 * on offer. The layout and the visibility are separate steps: repos places every card, while
 * select_wind decides which are shown.
 */
#include "Game/upgrades/scr3_sprite_gem_zone.h"

#include <algorithm>

#include "Game/upgrades/scr3_card_sprite.h"
#include "Logic/show_res.h"

namespace {

constexpr int columns = 2;
constexpr double left = 2;
constexpr int column_pitch = 300;
constexpr int row_pitch = 59;

int skipped_rows() {
    // Only whole rows are skipped: a minimum_gem of 5 skips 2 rows, not 2.5.
    return show_res::minimum_gem / columns;
}

int list_length() {
    const auto revealed = static_cast<int>(std::ranges::count(show_res::res_open, 1));
    // Adding 1 rounds an odd count up: 5 revealed kinds fill 3 rows, and with 1 row skipped the
    // length is 59 * 2 = 118.
    return row_pitch * ((revealed + 1) / columns - skipped_rows());
}

}  // namespace

void scr3_sprite_gem_zone::add_items() {
    for (int kind = 1; kind <= gem_kind_count; ++kind)
        card_array[kind] = &add_screen<scr3_card_sprite>({}, kind, tab_);
}

void scr3_sprite_gem_zone::repos() {
    // Comes first, because the length and the rows below both depend on minimum_gem.
    show_res::get_minimum_gem();
    content_extent = list_length();
    clamp_pos();
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        const int row = (kind - 1) / columns - skipped_rows();
        const double y = pos + row_pitch * row;
        place(*card_array[kind], {left + column_pitch * ((kind - 1) % columns), y});
    }
}

void scr3_sprite_gem_zone::ef() {
    if (list_length() != content_extent) repos();
}

void scr3_sprite_gem_zone::select_wind() {
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        card_array[kind]->visible = show_res::is_revealed(kind);
        card_array[kind]->select_wind();
    }
}

void scr3_sprite_gem_zone::restart() {
    for (int kind = 1; kind <= gem_kind_count; ++kind) card_array[kind]->refresh_text();
    select_wind();
    scroll_to_top();
}
