#pragma once

#include "Uni_core/Screen.h"

class scr3_sprite_gem_zone;

/// The gem upgrades: a card for each revealed kind, under the buttons that choose how many levels a tap buys.
class scr3_sprite : public Screen {
public:
    /// Redraws every card for the present mode and levels, and scrolls to the top.
    void restart();
    /// Scrolls to the top.
    void prest_restart();
    /// Shows the cards of the revealed kinds, and the buttons that the money covers.
    void select_wind();
    /// The frame update while the cards are shown.
    void ef();

    /// How many levels one tap buys.
    int levels_per_tap() const;

private:
    void InitScreen() override;
    void mode_click(int mode);

    int mode_button = 1;                        ///< The buy mode: 1 for x1, 2 for x10, 3 for x100.
    Uni_image* but_act = nullptr;               ///< The marker over the mode's button.
    scr3_sprite_gem_zone* scr3_zone = nullptr;  ///< The list of cards.
};
