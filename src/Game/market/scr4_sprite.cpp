/*
 * Runs the market screen: the card grid, a button that sells everything and two auto-sell switches
 * that exclude each other. Each call of enterframe refreshes the visible cards and the switches,
 * while the full layout is redone only on every eleventh call.
 */
#include "Game/market/scr4_sprite.h"

#include "Game/common/looks.h"
#include "texts/Translater.h"

namespace {

constexpr int layout_period_frames = 11;
constexpr double buttons_y = 313;

/// At most one switch is on.
void toggle(int& tapped, int& other) {
    // Tapping the lit switch leaves both off; tapping the unlit one takes the light over from the
    // other.
    other = 0;
    tapped = tapped == 1 ? 0 : 1;
}

}  // namespace

void scr4_sprite::InitScreen() {
    add_image("fon3_4", {5, 50});
    add_fill({25, 62, 590, 245}, ink::white, 0.3);
    zone = &add_screen<scr4_spr_zone>({34, 67});
    add_button(look::blue.with_caption_size(22), {25, buttons_y}, text(Text::sell_all),
               [this] { zone->click_button_1(); });
    button2_active = &add_switch(225, text(Text::auto_sell_good_price), [this] { click_button_2(); });
    button3_active = &add_switch(425, text(Text::auto_sell_any_price), [this] { click_button_3(); });
    light_switches();
}

Uni_button& scr4_sprite::add_switch(double left, std::string_view caption, const Callback& on_click) {
    // The orange button lies over the blue one and is hidden while the switch is off. Both carry
    // the same callback, so a tap works in either state, and the caption is added last to stay on
    // top.
    add_button(look::blue, {left, buttons_y}, on_click);
    Uni_button& lit = add_button(look::orange, {left, buttons_y}, on_click);
    add_label(caption, {left + 6, buttons_y + 2, 178, 44},
              {.size = 16, .color = ink::white, .outline = ink::brown});
    return lit;
}

void scr4_sprite::enterframe() {
    if (++qcv >= layout_period_frames) {
        qcv = 0;
        zone->repos();
    }
    // Lets visible cards pick up new stocks and prices between two layouts.
    zone->ef();
    light_switches();
}

void scr4_sprite::click_button_2() {
    toggle(auto_sell_best_prise, auto_sell_any_prise);
    light_switches();
}

void scr4_sprite::click_button_3() {
    toggle(auto_sell_any_prise, auto_sell_best_prise);
    light_switches();
}

void scr4_sprite::light_switches() {
    // Only the value 1 lights a switch. Both buttons must already exist, so InitScreen calls this
    // last.
    button2_active->set_visible(auto_sell_best_prise == 1);
    button3_active->set_visible(auto_sell_any_prise == 1);
}
