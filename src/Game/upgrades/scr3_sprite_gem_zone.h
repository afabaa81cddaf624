#pragma once

#include "Game/common/Drag_zone.h"
#include "Logic/dimensions.h"

class scr3_card_sprite;
class scr3_sprite;

/// The list of gem upgrade cards, two to a row.
class scr3_sprite_gem_zone : public Drag_zone {
public:
    explicit scr3_sprite_gem_zone(scr3_sprite& tab) : Drag_zone(Axis::vertical, 600, 250), tab_(tab) {}

    void repos() override;
    /// Lays the list out again when its length has changed.
    void ef();
    void select_wind();
    void restart();

private:
    void add_items() override;

    scr3_sprite& tab_;
    PerGemKind<scr3_card_sprite*> card_array{};  ///< The cards, by gem kind.
};
