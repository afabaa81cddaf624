#pragma once

#include "Uni_core/Screen.h"

/// The card of one amulet: its level, its effect now and next, and the button to the level-up dialog.
class planet_page_amulet_item : public Screen {
public:
    explicit planet_page_amulet_item(int amulet) : nomer(amulet) {}

    void refresh_text();

private:
    void InitScreen() override;
    void show_offer(int level);
    void lvl_up_click() const;

    int nomer;  ///< The amulet.
    Uni_image* picture_ = nullptr;
    Label* level_line_ = nullptr;
    Label* effect_text = nullptr;  ///< What the amulet does, and by how much.
    Label* shortfall_line_ = nullptr;
    Label* fully_upgraded_ = nullptr;
    Uni_button* red_button_ = nullptr;
    Uni_button* green_button_ = nullptr;
};
