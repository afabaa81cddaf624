#pragma once

#include "Uni_core/Screen.h"

class scr3_prestige_zone;

/// The pearl upgrades: their ten cards, under the pearl count and the way to the prestige reset.
class scr3_sprite_prestige : public Screen {
public:
    /// Writes the pearl count.
    void Draw_screen();
    /// Shows the buttons that the pearls cover, and writes the pearl count.
    void select_wind();
    /// Redraws every card and the pearl count.
    void restart();

private:
    void InitScreen() override;
    static void click_gotop();

    Label* text_2 = nullptr;             ///< The pearl count.
    scr3_prestige_zone* zone = nullptr;  ///< The list of cards.
};
