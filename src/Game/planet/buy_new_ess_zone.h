#pragma once

#include "Game/common/Drag_zone.h"
#include "Logic/dimensions.h"
#include "Logic/planet/essence_sets.h"

class buy_new_ess_item;

/// The essence shop's strip of cards, one for each set.
class buy_new_ess_zone : public Drag_zone {
public:
    buy_new_ess_zone() : Drag_zone(Axis::horizontal, 600, 220) {}

    void repos() override;
    void redraw();
    /// The left edge of a set's card at the present scroll offset.
    double card_x(int set) const;

private:
    void add_items() override;

    Numbered<buy_new_ess_item*, essence_sets::number_sets> kard_array{};  ///< The cards, by set.
};
