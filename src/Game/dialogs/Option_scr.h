#pragma once

#include "Game/common/Pencil_screen.h"

/// The settings window, where the player chooses how large numbers are written.
class Option_scr : public Pencil_screen {
private:
    void InitScreen() override;
    void interface_generated() override;

    void b_1_click() { choose_style(0); }
    void b_2_click() { choose_style(1); }
    void choose_style(int style);
    void place_marker();
    static void write_mail();
    void cross_button_click() { visible = false; }

    Uni_pencil* image_select_point = nullptr;  ///< The tick at the style in force.
};
