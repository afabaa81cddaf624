#pragma once

#include "Logic/screen_state.h"
#include "Uni_core/Screen.h"

class poproshaika;

/// The menu's prestige panel: the pearls that a reset would bring, and the button that makes it.
class scr_menu_restart_sprite : public Screen, public scr_menu_restart_sprite_state {
public:
    /// Shows the panel, with the rate-us panel if that is due.
    void open();
    /// The frame update while the panel is visible.
    void Draw_screen();

private:
    void InitScreen() override;
    void refresh_texts();
    static void but_1_click();
    static void but_2_click();

    poproshaika* popr = nullptr;  ///< The rate-us panel.
    Label* price_bonus_label_ = nullptr;
    Label* text2 = nullptr;               ///< The pearls held and to gain.
    Label* text2_2 = nullptr;             ///< What the Saturn amulet adds.
    Label* text_when_new_perl = nullptr;  ///< The money still to earn for more pearls.
    Uni_image* goal_pearl_ = nullptr;     ///< Ends that line, which names no unit.
    int qcv = 0;                          ///< Updates since the texts were refreshed.
};
