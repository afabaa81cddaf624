/*
 * Arranges the shop's cards in a scrolling grid for the buyer in Buy_new_kirka::client and folds
 * away the rows above that buyer's pickaxe. A redraw lays the grid out first and then refreshes
 * the cards, while a change of buy mode or the unfolding runs the layout alone. The fold is held
 * in hide_top_height, which shortens the content and lifts the cards; unfolding animates it to 0
 * as the frame update repeats the layout.
 */
#include "Game/shop/buy_new_kirka_zone.h"

#include <algorithm>

#include "Game/shop/buy_new_kirka_card.h"
#include "Game/shop/shop_bars.h"
#include "Logic/L_scr_2.h"
#include "Logic/pickaxe_shop.h"
#include "shell/main_param.h"

namespace {

constexpr int columns = 3;
constexpr double left = 10;
constexpr double top = 5;
constexpr int hor_distant = 205;
constexpr int vert_distant = 265;

constexpr int mode_bar_room = 70;
constexpr int workers_for_mode_bar = 3;
constexpr double fade_seconds = 1;

int row_of(int pickaxe) {
    return (pickaxe - 1) / columns;
}

int buyers_pickaxe() {
    return pickaxe_shop::pickaxe_of(Buy_new_kirka::client);
}

bool offers_buy_modes() {
    return Buy_new_kirka::client != 0 &&
           L_scr_2::open_people + scr2_sprite_state::free_worker >= workers_for_mode_bar;
}

}  // namespace

void buy_new_kirka_zone::add_items() {
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe) {
        array_card[pickaxe] = &add_screen<buy_new_kirka_card>({}, pickaxe, *this);
    }
    hidden_bar_ = &add_screen<Hidden_pickaxes_bar>({}, [this] { hide_top_click_show(); });
    mode_bar_ = &add_screen<Buy_mode_bar>({}, [this] { repos(); });
}

void buy_new_kirka_zone::repos() {
    hide_older_rows();
    mode_bar_->visible = offers_buy_modes();
    mode_bar_->redraw();

    const int bar_room = mode_bar_->visible ? mode_bar_room : 0;
    // The division counts full rows only, so pickaxe_count has to be a multiple of columns, or the
    // last row would be left out of the length.
    content_extent = vert_distant * (pickaxe_count / columns) + bar_room - hide_top_height;
    // A single row for a late buyer sits at the bottom of the window. The raise made for it must not carry
    // into a later layout whose content fills the window.
    if (content_extent >= view_extent()) pos = std::min(pos, 0);
    pos = std::max(pos, view_extent() - content_extent);

    const double start = pos + bar_room;
    place(*hidden_bar_, {0, start});
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe) {
        const At at{left + hor_distant * ((pickaxe - 1) % columns),
                    top + vert_distant * row_of(pickaxe) + start - hide_top_height};
        place(*array_card[pickaxe], at);
        array_card[pickaxe]->visible =
            pickaxe > min_shov_kirk && at.y > -vert_distant && at.y < view_extent();
    }
}

void buy_new_kirka_zone::hide_older_rows() {
    min_shov_kirk = 0;
    if (show_old_kirk == OlderRows::hidden) {
        const int older_rows = row_of(buyers_pickaxe());
        min_shov_kirk = columns * older_rows;
        // Pickaxe 7 is in row 2, so 6 cards are hidden and the shift is 265 * 2 - 50 = 480. The 50
        // held back is the bar's room: the first row shown lands at 5 + 530 - 480 = 55 below the
        // start.
        hide_top_height = vert_distant * older_rows - Hidden_pickaxes_bar::bar_height;
        // With no older row the shift has come out as -50; the change of state lets the next test
        // set it to 0.
        if (older_rows == 0) show_old_kirk = OlderRows::shown;
    }
    if (show_old_kirk == OlderRows::shown) hide_top_height = 0;
    hidden_bar_->visible = show_old_kirk != OlderRows::shown;
    hidden_bar_->set_count(min_shov_kirk);
}

void buy_new_kirka_zone::redraw() {
    repos();
    const int in_use = buyers_pickaxe();
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe) {
        buy_new_kirka_card& card = *array_card[pickaxe];
        card.new_kirka = pickaxe >= in_use;
        card.now_kirka = pickaxe == in_use;
        card.Redraw();
    }
}

void buy_new_kirka_zone::hide_top_click_show() {
    // Must leave the hidden state before the layout runs, or hide_older_rows would compute the
    // full shift again over the animated value.
    show_old_kirk = OlderRows::appearing;
    platform::animate(hide_top_height, fade_seconds, 0);
    animate(*hidden_bar_, fade_seconds, {.alpha = 0});
    repos();
}

void buy_new_kirka_zone::ef_animation() {
    if (show_old_kirk != OlderRows::appearing) return;
    // The bar's alpha tells when the unfolding is over, as both animations last fade_seconds.
    if (hidden_bar_->alpha < 0.0001) show_old_kirk = OlderRows::shown;
    repos();
}
