#pragma once

#include "Game/market/scr4_spr_zone.h"
#include "Logic/screen_state.h"

/// The market tab: a card for each gem kind, Sell all, and the two auto-sell switches.
class scr4_sprite : public Screen, public scr4_sprite_state {
public:
    /// The frame update while the screen is visible.
    void enterframe();
    /// Scrolls the grid to its top.
    void prest_res() { zone->scroll_to_top(); }

    scr4_spr_zone* zone = nullptr;  ///< The grid of cards.

private:
    void InitScreen() override;
    /// Gives the switch's lit picture.
    Uni_button& add_switch(double left, std::string_view caption, const Callback& on_click);
    void click_button_2();
    void click_button_3();
    void light_switches();

    Uni_button* button2_active = nullptr;  ///< The good-price switch, lit.
    Uni_button* button3_active = nullptr;  ///< The any-price switch, lit.
    int qcv = 0;                           ///< Frames since the grid was laid out.
};
