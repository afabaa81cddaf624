#pragma once

#include "Logic/planet/amulet_levels.h"
#include "Uni_core/Screen.h"

class Price_row;

/// The level-up dialog: an amulet's next level at the normal price, or at a discount for an advert.
class planet_page_amulet_buy : public Screen {
public:
    void open(int amulet);
    /// Rewrites the dialog from the state of the game.
    void reset();

private:
    /// The block of one of the two prices.
    struct Side {
        amulet_levels::Offer offer;
        Price_row* essences = nullptr;
        Price_row* meteorites = nullptr;
    };

    void InitScreen() override;
    void add_side(Side& side, At corner, std::string_view background, std::string_view heading,
                  std::string_view caption, const Callback& on_click);
    void pay(const Side& side);

    void left_click() { pay(left_); }
    void right_click() { pay(right_); }
    void cross_button_click() { visible = false; }

    int nomer_planet = 0;  ///< The amulet that the dialog serves.
    Uni_image* picture_ = nullptr;
    Label* caption_ = nullptr;
    Label* effect_text_ = nullptr;
    Side left_{amulet_levels::Offer::normal};
    Side right_{amulet_levels::Offer::advert};
};
