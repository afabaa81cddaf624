#pragma once

#include "Game/Jevel_factory/Factory_page.h"

/// The general page: what jewellery is worth, the factory's level, and the way to its level bonuses.
class Common_info : public Factory_page {
private:
    void interface_generated() override;
    void keep_books() override;
    void show_state() override;
    static void new_level_f();

    Uni_pencil* Text_top = nullptr;             ///< Explains the factory and names the price factor.
    Uni_pencil* Box_number_of_level = nullptr;  ///< The factory's level.
    Uni_pencil* image_polz = nullptr;           ///< The progress bar's fill.
    Uni_pencil* nomer_line_text = nullptr;      ///< Items made over items needed.
    Uni_pencil* text_down = nullptr;            ///< Stands in for the button while no bonus is due.
    Uni_pencil* image_button = nullptr;         ///< Get bonus.
};
