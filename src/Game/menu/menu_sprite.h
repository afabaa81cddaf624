#pragma once

#include "Uni_core/Screen.h"

class scr_menu_restart_sprite;
class Sound_switches;

/// The title screen, which covers the game at start and whenever the player opens it. It is laid out in the
/// 800-unit area.
class menu_sprite : public Screen {
public:
    /// Opens the prestige panel.
    void show_reset();
    /// Closes the prestige panel, and the menu with it if the panel was opened from the game.
    void mouse_click_darc();
    void enterframe();

    int prev_scr = 0;  ///< 1 when the prestige panel was opened straight from the game.

private:
    void InitScreen() override;
    void b1_click();
    void show_buttons(bool shown);

    scr_menu_restart_sprite* reset_scr = nullptr;  ///< The prestige panel.
    Uni_button* button1 = nullptr;                 ///< Play.
    Uni_button* button_reset = nullptr;            ///< Prestige.
    Sound_switches* switches_ = nullptr;
};
