#pragma once

#include "Uni_core/Screen.h"

class scr3_sprite;

/// The upgrade card of one gem kind: its level, and the gain and price of the next purchase.
class scr3_card_sprite : public Screen {
public:
    scr3_card_sprite(int kind, scr3_sprite& tab) : nomer(kind), tab_(tab) {}

    void refresh_text();
    /// Shows the button if the money covers the price.
    void select_wind();

private:
    void InitScreen() override;
    void button_click_up();

    const int nomer;   ///< The gem kind.
    double price = 0;  ///< As of the last `refresh_text`.
    scr3_sprite& tab_;

    Label* level_ = nullptr;
    Label* gain_ = nullptr;
    Label* price_label_ = nullptr;
    Uni_button* button_ = nullptr;
};
