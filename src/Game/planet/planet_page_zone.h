#pragma once

#include <array>

#include "Game/common/Drag_zone.h"
#include "Logic/planet/L_planet.h"

class planet_page_amulet_item;

/// The amulet page's strip of cards.
class planet_page_zone : public Drag_zone {
public:
    planet_page_zone() : Drag_zone(Axis::horizontal, 600, 200) {}

    void repos() override;
    /// Refreshes every card.
    void reset();
    /// The scroll offset that brings card `i`, counted from 0, as near the middle as the strip's ends allow.
    int offset_that_centres(int i) const;

private:
    void add_items() override;

    /// The cards; the first is that of amulet 1.
    std::array<planet_page_amulet_item*, L_planet::count_of_planet_amulet> amul_array{};
};
