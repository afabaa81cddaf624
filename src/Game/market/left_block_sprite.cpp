/*
 * Keeps one row for each gem kind and shows those that are revealed. The rows are made once;
 * update_info sets their visibility, and repos then works out the scroll range and places them,
 * with the lowest kind still found at the top. While the shop is shown, rows neither rewrite their
 * stock nor turn on the auto-sell mark.
 */
#include "Game/market/left_block_sprite.h"

#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Logic/planet/L_planet.h"
#include "Logic/show_res.h"
#include "Logic/total_res.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr int window_width = 190;
constexpr int full_height = 360;
constexpr int height_above_meteorites = 295;
constexpr int row_x = 5;
constexpr int row_pitch = 55;
constexpr int row_gap = 5;

}  // namespace

void left_block_resurse_sprite::InitScreen() {
    add_image("card_res", {0, 0});
    add_image(gem_picture(nomer), {2, 0});
    count_text = &add_label("0", {38, 4, 135, 34}, {.size = 20, .align = Align::right});
    avto_sell_text =
        &add_label(text(Text::auto_sold), {33, 27, 140, 22},
                   {.size = 12, .color = ink::white, .align = Align::right, .outline = ink::brown});
    avto_sell_text->visible = false;
}

void left_block_resurse_sprite::update_info() {
    if (!Game_main::shop_is_shown()) count_text->set_text(q::get_string_many(total_res::gem_array[nomer]));
}

void left_block_resurse_sprite::avto_sell_f() {
    // Only turns the mark on; it stays until hide_auto_sell_labels clears it.
    if (!Game_main::shop_is_shown()) avto_sell_text->visible = true;
}

left_block_sprite::left_block_sprite() : Drag_zone(Axis::vertical, window_width, height_above_meteorites) {}

void left_block_sprite::add_items() {
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        // All rows start at y 0 and are spread out by repos.
        res_array[kind] = &add_screen<left_block_resurse_sprite>({row_x, 0}, kind);
        res_array[kind]->visible = show_res::is_revealed(kind);
    }
}

void left_block_sprite::repos() {
    set_view_height(L_planet::meteor > 0 ? height_above_meteorites : full_height);
    // Refreshes minimum_gem, so it must come before the read below.
    show_res::get_minimum_gem();
    const int skipped = show_res::minimum_gem;
    // The last row has no gap after it: with kinds up to 6 revealed and 2 skipped, 55 * 4 - 5 =
    // 215.
    content_extent = row_pitch * (show_res::highest_revealed() - skipped) - row_gap;
    // Needs the new view height and extent, and must come before pos is used to place the rows.
    clamp_pos();
    // With 2 skipped, kind 3 lands at pos itself, while kinds 1 and 2 get places above it.
    for (int kind = 1; kind <= gem_kind_count; ++kind)
        res_array[kind]->y = q::r(row_pitch * (kind - 1 - skipped) + pos);
}

void left_block_sprite::update_info() {
    update_info_line();
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        res_array[kind]->visible = show_res::is_revealed(kind);
    }
    repos();
}

void left_block_sprite::hide_auto_sell_labels() {
    for (int kind = 1; kind <= gem_kind_count; ++kind) res_array[kind]->avto_sell_text->visible = false;
}
