#pragma once

#include "Game/common/Drag_zone.h"

/// The market card of one gem kind: its stock, its price and Sell.
class scr4_gem_sprite : public Screen {
public:
    scr4_gem_sprite(int kind, const Drag_zone& grid) : nomer(kind), grid_(grid) {}

    /// Sells the whole stock of the kind.
    void click_sell();
    /// Refreshes the two labels.
    void enterframe();

private:
    void InitScreen() override;
    void click_sell_cick();

    int nomer;  ///< The gem kind.
    const Drag_zone& grid_;
    Label* stock_label_ = nullptr;
    Label* price_label_ = nullptr;
};
