#pragma once

#include "Game/common/Drag_zone.h"
#include "Logic/dimensions.h"

/// A row of the resource list: a gem kind and its stock.
class left_block_resurse_sprite : public Screen, public Refreshable {
public:
    explicit left_block_resurse_sprite(int kind) : nomer(kind) {}

    /// Writes the stock.
    void update_info() override;
    /// Marks the kind as just sold by auto-sell.
    void avto_sell_f();

    Label* avto_sell_text = nullptr;  ///< That mark.

private:
    void InitScreen() override;

    int nomer;  ///< The gem kind.
    Label* count_text = nullptr;
};

/// The resource list beside the mine and the workers, which begins with the lowest kind still being found.
class left_block_sprite : public Drag_zone {
public:
    left_block_sprite();

    void repos() override;
    /// Writes the stocks, shows the rows of the revealed kinds and lays them out.
    void update_info();
    void hide_auto_sell_labels();

    PerGemKind<left_block_resurse_sprite*> res_array{};  ///< The rows, by kind.

private:
    void add_items() override;
};
