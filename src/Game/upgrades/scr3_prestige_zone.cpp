/*
 * Lays the pearl upgrade cards out in two columns that scroll together. The cards are created once
 * in reading order, and their place in that list alone decides their cell.
 */
#include "Game/upgrades/scr3_prestige_zone.h"

#include "Game/upgrades/scr3_p_card.h"

namespace {

using enum PearlUpgrade;

// clang-format off
constexpr PearlUpgrade reading_order[pearl_upgrade_count] = {
    start_money,     worker_speed,
    start_pickaxe,   cheaper_pickaxes,
    free_workers,    click_bonus,
    critical_chance, critical_quantity,
    meteorite_bonus, factory_bonus,
};
// clang-format on

constexpr int columns = 2;
constexpr double left = 15;
constexpr int column_pitch = 305;
constexpr int wert_dist = 80;
// Five rows of 80 take 400, and 10 are left over at the end. The length is fixed, so it has to be
// changed along with the number of cards or the pitch.
constexpr int list_length = 410;

}  // namespace

void scr3_prestige_zone::add_items() {
    for (const PearlUpgrade upgrade : reading_order)
        cards_.push_back(&add_screen<scr3_p_card>({}, upgrade, tab_));
}

void scr3_prestige_zone::repos() {
    content_extent = list_length;
    for (int i = 0; i < pearl_upgrade_count; ++i) {
        // Card 5, for example, goes to row 2 and column 1, at x = 15 + 305 = 320 and y = pos +
        // 160.
        const int row = i / columns;
        const double y = pos + wert_dist * row;
        place(*cards_[i], {left + column_pitch * (i % columns), y});
    }
}

void scr3_prestige_zone::select_wind() {
    for (scr3_p_card* card : cards_) card->select_wind();
}

void scr3_prestige_zone::restart() {
    for (scr3_p_card* card : cards_) card->refresh_text();
}
