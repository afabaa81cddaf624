/*
 * Builds and places the insertion page's rows. `redraw` makes a row the first time its pickaxe is
 * found revealed, refreshes it, then has `repos` place the lot; rows are kept from then on.
 */
#include "Game/planet/kirka_planet_zone.h"

#include "Game/planet/kirka_planet_item.h"
#include "Logic/Kirka.h"
#include "Logic/planet/insertion.h"

namespace {

constexpr int row_step = 120;

}  // namespace

void kirka_planet_zone::repos() {
    int rows = 0;
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe) {
        kirka_planet_item* row = kirk_it_array[pickaxe];
        if (row == nullptr) continue;
        ++rows;
        // The pickaxe's number sets the place: with `pos` at -100, pickaxe 3 lands at -100 + 240 =
        // 140.
        const double top = pos + row_step * (pickaxe - 1);
        place(*row, {15, top});
        row->visible = top > -row_step && top < view_extent();
    }
    content_extent = row_step * rows - 1;
}

void kirka_planet_zone::redraw() {
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe) {
        if (Kirka::open_kirk[pickaxe] != 1) continue;
        // A reference, so that the new row is stored in the array.
        kirka_planet_item*& row = kirk_it_array[pickaxe];
        if (row == nullptr) row = &add_screen<kirka_planet_item>({0, 0}, pickaxe);
        row->redraw();
    }
    repos();
}

void kirka_planet_zone::show_times_left() {
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe) {
        kirka_planet_item* row = kirk_it_array[pickaxe];
        if (row != nullptr && insertion::is_taking_out(pickaxe)) row->show_time_left();
    }
}
