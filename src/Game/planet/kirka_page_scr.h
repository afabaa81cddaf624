#pragma once

#include "Game/planet/Planet_page.h"

class kirka_planet_zone;
class kirka_spisok_essen;

/// The insertion page, where essences are set into pickaxes and taken out again.
class kirka_page_scr : public Planet_page {
public:
    kirka_planet_zone* zone = nullptr;  ///< The rows.

    /// Ends the take-outs that are due. A closed page draws nothing, since opening it redraws it.
    void redraw();
    void redraw_pick_list();
    void open_pick_list(int pickaxe);

    /// Keeps the take-outs' time. The frame update calls it also while the planet is closed.
    void ef();
    /// Completes a pickaxe's take-out.
    void finish_remov(int pickaxe);

private:
    void InitScreen() override;
    void show_pick_list(bool shown);

    Uni_button* cross_button = nullptr;
    Shape* g_fon2 = nullptr;                  ///< Dims the page under the pick list.
    kirka_spisok_essen* spisok_es = nullptr;  ///< The pick list.
};
