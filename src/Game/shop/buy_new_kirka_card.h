#pragma once

#include "Uni_core/Screen.h"

class Drag_zone;
class Gem_slots;

/// One pickaxe in the shop: what it finds, its essence and its price.
class buy_new_kirka_card : public Screen {
public:
    buy_new_kirka_card(int pickaxe, const Drag_zone& grid) : nomer(pickaxe), grid_(grid) {}

    /// Refreshes the card, and reveals the pickaxe if the money covers its price.
    void Redraw();

    double price_number = 0;  ///< The price as of the last `Redraw`.
    bool new_kirka = true;    ///< Not older than the buyer's pickaxe.
    bool now_kirka = false;   ///< The buyer's own pickaxe.

private:
    void InitScreen() override;
    void add_finds();
    void add_offer();
    void click_button();
    void mouse_ess_click();

    const int nomer;  ///< The pickaxe.
    const Drag_zone& grid_;

    Uni_image* essence_ = nullptr;
    Gem_slots* chances_ = nullptr;
    Uni_image* in_use_tick_ = nullptr;
    Label* in_use_label_ = nullptr;
    Uni_image* too_dear_ = nullptr;
    Uni_button* buy_button_ = nullptr;
    Label* price_label_ = nullptr;
    Uni_image* cover_ = nullptr;
    Shape* press_catcher_ = nullptr;
};
