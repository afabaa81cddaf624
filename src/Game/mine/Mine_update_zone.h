#pragma once

#include "Game/common/Drag_zone.h"
#include "Logic/L_mine_update.h"

/// The card of one mine upgrade: its picture, its level, and the price of the next on a green or red button.
class Mine_update_item : public Screen {
public:
    explicit Mine_update_item(int upgrade) : nomer(upgrade) {}

    void redraw();

private:
    void InitScreen() override;
    void click_button();

    int nomer;  ///< The upgrade, from 1.
    Uni_image* picture_ = nullptr;
    Label* level_ = nullptr;
    Uni_button* green_button_ = nullptr;
    Uni_button* red_button_ = nullptr;
};

/// The list of the mine upgrades' cards.
class Mine_update_zone : public Drag_zone {
public:
    Mine_update_zone();

    /// Places the cards and redraws them.
    void repos() override;

private:
    void add_items() override;

    Numbered<Mine_update_item*, L_mine_update::upgrade_count> cards{};
};
