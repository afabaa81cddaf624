/*
 * Creates the shop's cards, spaces them along the scrolling strip and passes redraws on to them.
 */
#include "Game/planet/buy_new_ess_zone.h"

#include "Game/planet/buy_new_ess_item.h"

using essence_sets::number_sets;

namespace {

constexpr int card_step = 110;

}  // namespace

void buy_new_ess_zone::add_items() {
    for (int set = 1; set <= number_sets; ++set) kard_array[set] = &add_screen<buy_new_ess_item>({}, set);
    // One step per card, less the 10 units of gap not needed after the last: five sets would give
    // 540.
    content_extent = card_step * number_sets - 10;
}

void buy_new_ess_zone::repos() {
    for (int set = 1; set <= number_sets; ++set) place(*kard_array[set], {card_x(set), 0});
}

void buy_new_ess_zone::redraw() {
    for (int set = 1; set <= number_sets; ++set) kard_array[set]->redraw();
}

double buy_new_ess_zone::card_x(int set) const {
    return card_step * (set - 1) + pos;
}
