/*
 * Lays the amulet cards side by side, shifted by the scroll offset `pos`, and works out the
 * offsets for jumps.
 */
#include "Game/planet/planet_page_zone.h"

#include <algorithm>

#include "Game/planet/planet_page_amulet_item.h"

namespace {

constexpr int card_count = L_planet::count_of_planet_amulet;
constexpr int card_width = 450;
constexpr int gap = 5;
constexpr int card_step = card_width + gap;

}  // namespace

void planet_page_zone::add_items() {
    for (int i = 0; i < card_count; ++i) amul_array[i] = &add_screen<planet_page_amulet_item>({}, i + 1);
    // One gap before each card and one after the last.
    content_extent = card_step * card_count + gap;
}

void planet_page_zone::repos() {
    for (int i = 0; i < card_count; ++i)
        place(*amul_array[i], {static_cast<double>(card_step * i + gap + pos), 0});
}

void planet_page_zone::reset() {
    for (planet_page_amulet_item* card : amul_array) card->refresh_text();
}

int planet_page_zone::offset_that_centres(int i) const {
    const int margin = (view_extent() - card_width) / 2;
    // In a view of 600 the margin is 75: card 0 gives 75, cut to 0, and card 1 gives 75 - 455 =
    // -380. The bounds need a strip no shorter than the view.
    return std::clamp(margin - card_step * i, view_extent() - content_extent, 0);
}
