/*
 * Arranges the gem cards in rows of five. repos computes places and the scroll extent from the
 * lowest kind still found, then calls ef, which decides from those places which cards are visible
 * and refreshes only them.
 */
#include "Game/market/scr4_spr_zone.h"

#include <algorithm>
#include <cmath>

#include "Logic/show_res.h"
#include "platform/numbers.h"
#include "shell/q.h"

namespace {

constexpr int columns = 5;
constexpr double left_inset = 16;
constexpr int column_pitch = 110;
constexpr int row_pitch = 135;
constexpr int row_gap = 5;

/// A kind's place in the grid, from 0; negative for the kinds that are skipped.
int cell_of(int kind) {
    // With minimum_gem at 2, kind 3 is cell 0 and kind 1 is cell -2.
    return kind - 1 - show_res::minimum_gem;
}

int row_of(int kind) {
    // Integer division would turn -2 / 5 into 0 and put skipped kinds in the first row; the floor
    // gives row -1, above the grid.
    return platform::to_int(std::floor(static_cast<double>(cell_of(kind)) / columns));
}

}  // namespace

scr4_spr_zone::scr4_spr_zone() : Drag_zone(Axis::vertical, 570, 235) {}

void scr4_spr_zone::add_items() {
    for (int kind = 1; kind <= gem_kind_count; ++kind)
        array_kard[kind] = &add_screen<scr4_gem_sprite>({}, kind, *this);
}

void scr4_spr_zone::repos() {
    show_res::get_minimum_gem();
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        array_kard[kind]->x = q::r(left_inset + column_pitch * (cell_of(kind) % columns));
        array_kard[kind]->y = q::r(row_pitch * row_of(kind) + pos);
    }
    // With kinds up to 8 and 2 skipped, the last card is in row 1, so the extent is 135 * 2 - 5 =
    // 265.
    content_extent = row_pitch * (row_of(std::max(show_res::highest_revealed(), 1)) + 1) - row_gap;
    ef();
}

void scr4_spr_zone::ef() {
    const int top = q::r(-row_pitch);
    const int bottom = q::r(view_extent());
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        scr4_gem_sprite& card = *array_kard[kind];
        // The comparison is strict, so a card in row -1 is hidden when pos is 0.
        card.visible = show_res::is_revealed(kind) && card.y > top && card.y < bottom;
        if (card.visible) card.enterframe();
    }
}

void scr4_spr_zone::click_button_1() {
    for (int kind = 1; kind <= gem_kind_count; ++kind) array_kard[kind]->click_sell();
}
