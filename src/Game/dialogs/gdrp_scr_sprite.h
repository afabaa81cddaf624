#pragma once

#include "Uni_core/Screen.h"

/// Asks the player to accept the advertising service's terms, in English whatever the language. It covers the
/// whole game, and accepting is the only way out.
class gdrp_scr_sprite : public Screen {
private:
    void InitScreen() override;
    static void button1_click();
    static void button2_click();
    void button3_click();
};
