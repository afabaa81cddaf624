#pragma once

#include "Game/workers/scr2_zone_move.h"
#include "Logic/screen_state.h"

/// The workers tab: the list of those hired, what they have earned, and the hire button.
class scr2_sprite : public Screen, public scr2_sprite_state {
public:
    /// The frame update while the screen is visible.
    void entfr();
    /// Empties the list after everyone has been dismissed.
    void reset();

    scr2_zone_move* zone_move = nullptr;  ///< The list.

private:
    void InitScreen() override;
    void click_new_hire();
    void glide_to_newest_worker();
    void show_price();
    void show_totals();

    Label* text_bottom = nullptr;  ///< The number of workers and their earnings.
    Uni_button* hire_button_ = nullptr;
    Label* price_label_ = nullptr;
    bool inst_repos = false;  ///< The list is gliding to its end after a hire.
};
