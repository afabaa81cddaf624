#pragma once

#include "Logic/L_card_p.h"
#include "Uni_core/Screen.h"

class scr3_sprite_prestige;

/// The card of one pearl upgrade: its level, its present and next value, and the price of the step.
class scr3_p_card : public Screen {
public:
    scr3_p_card(PearlUpgrade upgrade, scr3_sprite_prestige& tab) : nomer(upgrade), tab_(tab) {}

    void refresh_text();
    /// Shows the button if there is a level left and the pearls cover it.
    void select_wind();

private:
    void InitScreen() override;
    void button_click_up();

    const PearlUpgrade nomer;  ///< The upgrade.
    scr3_sprite_prestige& tab_;

    Label* prest_nomer_text = nullptr;     ///< The levels bought.
    Label* text_name_2 = nullptr;          ///< The value line.
    Label* text_price = nullptr;           ///< The price in pearls.
    Uni_button* button_upgrade = nullptr;  ///< Buys the next level.
};
