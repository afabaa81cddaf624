#pragma once

#include "Uni_core/Screen.h"

class Gem_slots;
class kirka_spisok_essen_zone;

/// The pick list, in which the player chooses the essence for one pickaxe. The insertion page and the
/// pickaxe information window have one each.
class kirka_spisok_essen : public Screen {
public:
    /// `close` has the owner hide the list and its backdrop.
    explicit kirka_spisok_essen(Callback close) : close_(std::move(close)) {}

    int nomer = 1;  ///< The pickaxe served.

    void redraw();

private:
    void InitScreen() override;
    void click_bt_sel(int kind);

    Callback close_;
    Uni_image* pickaxe_ = nullptr;
    Gem_slots* chances_ = nullptr;
    kirka_spisok_essen_zone* right_zone = nullptr;  ///< The rows.
};
