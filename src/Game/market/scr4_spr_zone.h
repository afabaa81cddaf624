#pragma once

#include "Game/market/scr4_gem_sprite.h"
#include "Logic/dimensions.h"

/// The market's grid of cards, which begins with the lowest kind that is still being found.
class scr4_spr_zone : public Drag_zone {
public:
    scr4_spr_zone();

    void repos() override;
    /// Shows the cards of the revealed kinds and refreshes those in view.
    void ef();
    /// Sells every kind, shown or not.
    void click_button_1();

    PerGemKind<scr4_gem_sprite*> array_kard{};  ///< The cards, by kind.

private:
    void add_items() override;
};
