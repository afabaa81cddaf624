/*
 * Draws one set's card in the essence shop and routes its two buttons. A red and a green button
 * share one place, and redraw chooses between them by the pearl balance. The green one hands the
 * purchase to the draw screen, the red one opens the notice of missing pearls.
 */
#include "Game/planet/buy_new_ess_item.h"

#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Game/planet/buy_new_ess.h"
#include "Game/planet/buy_new_ess_no_perl.h"
#include "Game/planet/get_new_ess_scr.h"
#include "Game/planet/planet_scr.h"
#include "Logic/planet/essence_sets.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr double card_width = 96;
constexpr Rgb card_fill = 0xF8E9C0;
constexpr At button{3, 174};

constexpr double star_width = 18;
constexpr double star_step = 9;

}  // namespace

void buy_new_ess_item::InitScreen() {
    add_panel({0, 0, card_width, 216}, 2, Uni_quad::default_frame, card_fill);
    add_image("q_essence", veil);
    add_stars();
    add_label(text(Text::price), {4, 118, 88, 22}, {.size = 15, .color = ink::brown});
    add_label(q::get_string_many(essence_sets::price(nomer)), {4, 140, 70, 24}, {.size = 14});
    add_image("perlx_ss", {74, 143});
    add_button({"card_gem_scr4_button_red"}, button, [this] { button_click_no_many(); });
    // Must be added after the red button, as it has to lie on top of it.
    green_button_ = &add_button(look::small_green.with_caption_size(17), button, text(Text::buy),
                                [this] { button_click(); });
}

void buy_new_ess_item::add_stars() {
    // Centres the overlapping stars. For set 3 the row is 18 + 9 * 2 = 36 wide, so it starts at
    // (96 - 36) / 2 = 30, with stars at 30, 39 and 48.
    const double left = (card_width - star_width - star_step * (nomer - 1)) / 2;
    for (int star = 0; star < nomer; ++star)
        add_image("stars" + std::to_string(nomer), {left + star_step * star, 90});
}

void buy_new_ess_item::redraw() {
    // The caption stays, over the red button.
    const bool affordable = essence_sets::can_afford(nomer);
    // Hides only the button's graphic. Hiding the whole button would take the caption away too.
    green_button_->g()->visible = affordable;
    green_button_->text()->set_outline(affordable ? look::on_green : look::on_red);
}

void buy_new_ess_item::button_click() const {
    Game_main::scr_planet->_get_new_ess_scr->buy(nomer, 1);
}

void buy_new_ess_item::button_click_no_many() const {
    buy_new_ess_no_perl& notice = *Game_main::scr_planet->_buy_new_ess->scr_no_perl;
    // The lines are written first, so that the notice never appears with the figures of another
    // set.
    notice.repaint(essence_sets::price(nomer));
    notice.visible = true;
}
