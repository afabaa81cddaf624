#pragma once

#include "Game/planet/Planet_page.h"
#include "Logic/planet/L_planet.h"

class planet_page_amulet_buy;
class planet_page_zone;

/// The amulet page: a strip of the amulets' cards, under a row of buttons that jump to each.
class planet_page_scr : public Planet_page {
public:
    /// Shows the page without its dialog.
    void open();
    /// Follows a jump, and now and then refreshes the cards and the dialog. A hidden page does nothing.
    void ef();
    /// Shows in the jump row which amulets have been created.
    void reset();

    planet_page_zone* zone = nullptr;              ///< The strip of cards.
    planet_page_amulet_buy* buy_and_up = nullptr;  ///< The level-up dialog.

private:
    void InitScreen() override;
    void add_jump_row();
    void top_am_button_array_click(int i);

    L_planet::PerAmulet<Uni_image*> icons_{};
    int target = 0;           ///< The scroll offset that the last jump aims at.
    bool have_click = false;  ///< A jump is under way.
    int qcv = 0;              ///< Counts visible frames up to the next refresh, which comes above 0.
};
