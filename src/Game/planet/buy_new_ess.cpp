/*
 * Lays out the essence shop and refreshes what depends on the pearl balance. The pearl line is
 * written here, while each card decides on its own button when the redraw passes through the zone.
 */
#include "Game/planet/buy_new_ess.h"

#include "Game/common/looks.h"
#include "Game/planet/buy_new_ess_item.h"
#include "Game/planet/buy_new_ess_no_perl.h"
#include "Game/planet/buy_new_ess_zone.h"
#include "Logic/L_prestige.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr At strip{20, 102};

}  // namespace

void buy_new_ess::InitScreen() {
    add_backdrop();
    add_frame(text(Text::essence_shop_title), 22);
    add_image("perl_s", {20, 328});
    pearl_line_ = &add_label("", {58, 328, 222, 34}, {.align = Align::left});
    zone = &add_screen<buy_new_ess_zone>(strip);
    add_label(text(Text::essence_shop_tip), {285, 326, 335, 38},
              {.size = 12, .color = ink::brown, .align = Align::right});
    scr_no_perl = &add_hidden_screen<buy_new_ess_no_perl>({0, 0});
}

void buy_new_ess::redraw() {
    pearl_line_->set_text(text(Text::pearls_owned) + " " + q::get_string_many(L_prestige::balance()));
    zone->redraw();
}

At buy_new_ess::veil_position(int set) const {
    // Adds up strip, card and veil offsets. With the strip unscrolled, set 2 gives x = 20 + 110 +
    // 8 = 138 and y = 102 + 3 = 105.
    return {strip.x + zone->card_x(set) + buy_new_ess_item::veil.x, strip.y + buy_new_ess_item::veil.y};
}
