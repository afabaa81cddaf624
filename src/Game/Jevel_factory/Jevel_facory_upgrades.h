#pragma once

#include "Game/Jevel_factory/Factory_page.h"
#include "Logic/Jevel_factory/level_bonus.h"
#include "Logic/dimensions.h"
#include "Logic/screen_state.h"

/// The choice of a level bonus: three cards whose outline tells their rarity.
class Jevel_facory_upgrades : public Factory_page, public Jevel_facory_upgrades_state {
public:
    /// Shows the pending offer, drawing one if there is none.
    void generate();

private:
    struct Block {
        Uni_pencil* face = nullptr;
        Label* wording = nullptr;
    };

    void interface_generated() override;
    void block(int number, double left, Key placeholder);
    void block_f(int number);

    Numbered<Block, level_bonus::card_count> blocks_{};
};
