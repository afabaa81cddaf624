#pragma once

#include "Game/planet/Planet_page.h"

class buy_new_ess_no_perl;
class buy_new_ess_zone;

/// The essence shop: a window in which pearls buy sets of essences.
class buy_new_ess : public Planet_page {
public:
    /// Brings the pearl line and the cards' buttons in line with the pearls.
    void redraw();
    /// Where a set's veiled essence stands now, in the 640-unit area.
    At veil_position(int set) const;

    buy_new_ess_no_perl* scr_no_perl = nullptr;  ///< Tells how many pearls are missing.

private:
    void InitScreen() override;

    Label* pearl_line_ = nullptr;
    buy_new_ess_zone* zone = nullptr;  ///< The strip of cards.
};
