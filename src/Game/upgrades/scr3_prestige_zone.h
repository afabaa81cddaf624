#pragma once

#include <vector>

#include "Game/common/Drag_zone.h"

class scr3_p_card;
class scr3_sprite_prestige;

/// The list of pearl upgrade cards, two to a row.
class scr3_prestige_zone : public Drag_zone {
public:
    explicit scr3_prestige_zone(scr3_sprite_prestige& tab) : Drag_zone(Axis::vertical, 620, 210), tab_(tab) {}

    void repos() override;
    void select_wind();
    void restart();

private:
    void add_items() override;

    scr3_sprite_prestige& tab_;
    std::vector<scr3_p_card*> cards_;  ///< In reading order.
};
