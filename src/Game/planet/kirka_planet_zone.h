#pragma once

#include "Game/common/Drag_zone.h"
#include "Logic/dimensions.h"

class kirka_planet_item;

/// The insertion page's list: a row for each revealed pickaxe.
class kirka_planet_zone : public Drag_zone {
public:
    kirka_planet_zone() : Drag_zone(Axis::vertical, 600, 270) {}

    void repos() override;
    void redraw();
    void show_times_left();

private:
    /// A row is made by the first `redraw` that finds its pickaxe revealed.
    void add_items() override {}

    PerPickaxe<kirka_planet_item*> kirk_it_array{};  ///< The rows; null until made.
};
