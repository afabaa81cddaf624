#pragma once

#include "Game/common/Drag_zone.h"
#include "Logic/dimensions.h"
#include "Logic/screen_state.h"

class Buy_mode_bar;
class buy_new_kirka_card;
class Hidden_pickaxes_bar;

/// The shop's grid of pickaxe cards, three to a row, under its two bars.
class buy_new_kirka_zone : public Drag_zone, public buy_new_kirka_zone_state {
public:
    buy_new_kirka_zone() : Drag_zone(Axis::vertical, 620, 385) {}

    void repos() override;
    /// Lays the grid out for the present buyer and refreshes every card.
    void redraw();
    /// Slides the grid down while the bar of the hidden pickaxes fades.
    void ef_animation();

    const buy_new_kirka_card& card(int pickaxe) const { return *array_card[pickaxe]; }

private:
    /// Once shown, the older rows stay until the game is closed.
    enum class OlderRows { hidden, appearing, shown };

    void add_items() override;
    void hide_older_rows();
    void hide_top_click_show();

    PerPickaxe<buy_new_kirka_card*> array_card{};  ///< The cards, by pickaxe.
    Hidden_pickaxes_bar* hidden_bar_ = nullptr;
    Buy_mode_bar* mode_bar_ = nullptr;

    OlderRows show_old_kirk = OlderRows::hidden;  ///< The rows above that of the buyer's pickaxe.
    int min_shov_kirk = 0;                        ///< How many cards are hidden at the top.
    int hide_top_height = 0;                      ///< How far the grid is shifted up to hide them.
};
