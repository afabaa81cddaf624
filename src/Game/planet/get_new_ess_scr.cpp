/*
 * Sells copies of an essence set and plays the draw. A successful buy stores the set and the
 * number of copies, updates the offers, then lets the drawn pictures fly from the shop card to
 * their slots while the veil fades. The pictures are reused from draw to draw, so each draw first
 * clears what the last one left running. The count labels have no animation of their own; ef moves
 * them after their pictures.
 */
#include "Game/planet/get_new_ess_scr.h"

#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Game/planet/buy_new_ess.h"
#include "Game/planet/planet_scr.h"
#include "Logic/L_prestige.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr At panel{5, 50};
constexpr ButtonLook small_blue = look::push_button("x10_button", "x10_button_pressed", 18, look::on_blue);

/// Where picture `i` of a set lands, from the panel's corner: two rows, centred for the set's size.
At slot(int set, int i) {
    const auto in_row = [](int x, int row) { return At{static_cast<double>(x), 50.0 + 120 * row}; };
    switch (set) {
        case 1:
            return in_row(140 + 60 * i, i % 2);
        case 2:
            // Column and row both advance with each picture. As 3 and 2 share no factor, pictures
            // 0 to 5 take six different places; picture 3 lands in the first column of the lower
            // row.
            return in_row(140 + 120 * (i % 3), i % 2);
        case 3:
            return in_row(80 + 60 * i, i % 2);
        case 4:
            // Fills the upper row before the lower: picture 5 gets x = 80 + 120 = 200 in row 1.
            return in_row(80 + 120 * (i % 4), i / 4);
        default:
            return in_row(20 + 60 * i, i % 2);
    }
}

void fly_to_slot(DisplayObject& picture, int set, int i) {
    const At to = slot(set, i);
    // Larger sets fly longer and each picture starts 0.1 seconds after the one before. In set 2 a
    // flight takes 1.4 seconds, so picture 3 starts at 0.3 and lands at 1.7. Adding the panel's
    // corner turns the slot into screen coordinates.
    animate(picture, 1 + 0.2 * set, {.x = q::r(panel.x + to.x), .y = q::r(panel.y + to.y), .delay = 0.1 * i});
}

}  // namespace

void get_new_ess_scr::InitScreen() {
    add_image("fon3_4", panel);
    add_label(text(Text::draw_title), {20, 56, 600, 46}, {.size = 22, .color = ink::brown});
    add_prizes();
    add_bottom_row();
}

void get_new_ess_scr::add_prizes() {
    for (Prize& prize : prizes_) {
        prize.picture = &add_image("", {});
        prize.count = &add_label("", {0, 0, 100, 100},
                                 {.size = 22,
                                  .color = ink::white,
                                  .align = Align::right,
                                  .valign = VAlign::bottom,
                                  .outline = ink::brown});
    }
    // Added after the prizes, so the veil lies over them while they wait at the same starting
    // point.
    qu_ess_img = &add_image("q_essence", {});
}

void get_new_ess_scr::add_bottom_row() {
    pearl_line_ = &add_label("", {16, 324, 172, 42}, {.size = 14});
    again_button_ = &add_button(look::green.with_caption_size(13), {192, 325}, text(Text::buy_set_again),
                                [this] { again_click(); });
    x10_button_ = &add_button(small_blue, {368, 327}, "x10", [this] { x10_click(); });
    x100_button_ = &add_button(small_blue, {444, 327}, "x100", [this] { x100_click(); });
    add_button(look::small_green.with_caption_size(17), {532, 327}, text(Text::draw_close),
               [this] { button_close_clicl(); });
}

void get_new_ess_scr::buy(int set, int copies) {
    // Payment comes first: when it fails, the screen and the stored set stay as they were.
    if (!essence_sets::pay(set, copies)) return;
    // Both fields must be set before the calls below, which read them for the offers and the draw.
    kard = set;
    copies_ = copies;
    visible = true;
    // Runs after the payment, so the pearl line and the repeat buttons go by what is left.
    show_offers();
    generate_new_ess();
    // Follows the draw, so that the essence views are refreshed with its outcome.
    Game_main::scr_planet->refresh_essences();
    Game_main::scr_planet->_buy_new_ess->redraw();
}

void get_new_ess_scr::show_offers() {
    pearl_line_->set_text(text(Text::pearls_left_before) + "\r" + q::get_string_many(L_prestige::balance()) +
                          text(Text::pearls_left_after));
    again_button_->set_visible(essence_sets::can_afford(kard));
    x10_button_->set_visible(essence_sets::can_afford(kard, 10));
    x100_button_->set_visible(essence_sets::can_afford(kard, 100));
}

void get_new_ess_scr::generate_new_ess() {
    // Asked for at each draw, because the card moves as the shop's strip is scrolled.
    const At start = Game_main::scr_planet->_buy_new_ess->veil_position(kard);
    open_veil(start);

    const std::vector<int> kinds = essence_sets::draw(kard, copies_);
    for (int i = 0; i < std::ssize(prizes_); ++i) {
        Bitmap& picture = *prizes_[i].picture->g();
        // Stops a flight left over from a quick repeat purchase, which would otherwise pull the
        // picture away from its new start.
        stop_animations(picture);
        place(picture, start);
        // The array is sized for the largest set, so a smaller one leaves the remaining pictures
        // hidden.
        picture.visible = i < std::ssize(kinds);
        // A number appears only for 10 or 100 copies; a single copy needs none.
        prizes_[i].count->visible = picture.visible && copies_ > 1;
        if (!picture.visible) continue;
        prizes_[i].picture->new_preload_texture(essence_picture(kinds[i]));
        prizes_[i].count->set_text(std::to_string(copies_));
        fly_to_slot(picture, kard, i);
    }
    // Puts the labels on the pictures now, so that they do not show at their old places until the
    // next update.
    ef();
}

void get_new_ess_scr::open_veil(At start) {
    Bitmap& veil = *qu_ess_img->g();
    stop_animations(veil);
    place(veil, start);
    veil.alpha = 1;
    // The veil stays opaque for half a second and is gone after 1.5 seconds.
    animate(veil, 1, {.alpha = 0, .delay = 0.5});
}

void get_new_ess_scr::ef() {
    for (const Prize& prize : prizes_) {
        prize.count->x = prize.picture->g()->x;
        prize.count->y = prize.picture->g()->y;
    }
}
