/*
 * Shows a worker list of any length with a fixed set of rows that are reused as the list is
 * dragged. `repos` turns the scroll offset `pos` into a place and a worker number for each row,
 * then has `ef_fast` fill in the rows in view. The progress and find calls rely on the numbers
 * from the latest `repos`, and do nothing while the tab is out of sight.
 */
#include "Game/workers/scr2_zone_move.h"

#include "Game/Game_main.h"
#include "Game/workers/people_sprite.h"
#include "Game/workers/scr2_sprite.h"
#include "Logic/L_scr_2.h"
#include "shell/q.h"

namespace {

constexpr int window_width = 435;
constexpr int window_height = 266;
constexpr int row_x = 5;
constexpr int row_pitch = 60;

bool lies_between(const people_sprite& row, int top, int bottom) {
    return row.visible && row.y > q::r(top) && row.y < q::r(bottom);
}

bool is_in_view(const people_sprite& row) {
    return lies_between(row, -row_pitch, 270);
}

bool is_mostly_in_view(const people_sprite& row) {
    return lies_between(row, -row_pitch / 2, 240);
}

}  // namespace

scr2_zone_move::scr2_zone_move(Callback on_refresh)
    : Drag_zone(Axis::vertical, window_width, window_height), on_refresh_(std::move(on_refresh)) {}

int scr2_zone_move::end_pos() {
    // Three workers give 266 - 180 = 86, ten give 266 - 600 = -334.
    return window_height - row_pitch * L_scr_2::open_people;
}

void scr2_zone_move::add_items() {
    for (auto& row : peoples_array_sprite) row = &add_hidden_screen<people_sprite>({row_x, 0}, *this);
}

void scr2_zone_move::repos() {
    // The rows tile a band that begins one row above the window; one that leaves it comes in at the other
    // end.
    const int band = row_pitch * static_cast<int>(peoples_array_sprite.size());
    // `%` keeps the sign of a negative `pos`, so a whole band is added to keep the sum positive.
    int from_band_top = row_pitch + pos % band + band;
    for (people_sprite* row : peoples_array_sprite) {
        const int row_y = from_band_top % band - row_pitch;
        // The difference is a whole number of pitches, so the division is exact. With `pos` at
        // -130, the third row lands at 770 % 720 - 60 = -10 and shows worker (-10 + 130) / 60 = 2.
        const int worker = (row_y - pos) / row_pitch;
        row->y = q::r(row_y);
        row->visible = worker >= 0 && worker < L_scr_2::open_people;
        if (row->visible) row->nomer = worker;
        from_band_top += row_pitch;
    }
    content_extent = row_pitch * L_scr_2::open_people;
    ef_fast();
    if (is_watched()) on_refresh_();
}

void scr2_zone_move::ef_fast() {
    for (people_sprite* row : peoples_array_sprite) {
        if (!is_in_view(*row)) continue;
        // This runs even when the tab is not watched; just the redraw below depends on that.
        L_scr_2::grant_start_pickaxe(row->nomer);
        if (is_watched()) row->enterf();
    }
}

void scr2_zone_move::show_progres_all_worker_dig() {
    if (!is_watched()) return;
    for (people_sprite* row : peoples_array_sprite) {
        if (is_mostly_in_view(*row)) row->show_progres_this_worker_dig();
    }
}

void scr2_zone_move::show_find(int worker, int kind, bool critical) {
    if (!is_watched()) return;
    for (people_sprite* row : peoples_array_sprite) {
        // A hidden row keeps its old `nomer`, so the number alone does not prove that the row
        // shows this worker.
        if (row->nomer == worker && is_in_view(*row)) row->animation_gem(kind, critical);
    }
}

/// False on the other tabs and under the shop, where the rows are left as they are.
bool scr2_zone_move::is_watched() {
    return Game_main::scr2 != nullptr && Game_main::scr2->visible && !Game_main::shop_is_shown();
}
