#pragma once

#include "Uni_core/Screen.h"

class Gem_slots;
class kirka_spisok_essen;

/// The pickaxe information window: what one pickaxe finds, and what its essence multiplies.
class info_about_ess : public Screen {
public:
    void open(int pickaxe);
    void redraw();

private:
    void InitScreen() override;
    void show_pick_list(bool shown);

    void ess_button_click();
    void click_ok() { visible = false; }

    int nomer_kirk_int = 1;  ///< The pickaxe shown.
    Uni_image* pickaxe_ = nullptr;
    Gem_slots* chances_ = nullptr;
    Uni_image* essence_ = nullptr;
    Gem_slots* multipliers_ = nullptr;
    Label* multiplier_heading_ = nullptr;
    Uni_button* ess_button = nullptr;                   ///< Opens the pick list.
    Shape* g_fon3 = nullptr;                            ///< Dims the window under the pick list.
    kirka_spisok_essen* _kirka_spisok_essen = nullptr;  ///< The pick list.
};
