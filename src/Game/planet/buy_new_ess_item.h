#pragma once

#include "Uni_core/Screen.h"

/// The card of one set in the essence shop: its stars, its price and its button.
class buy_new_ess_item : public Screen {
public:
    /// Where the veiled essence stands on the card.
    static constexpr At veil{8, 3};

    explicit buy_new_ess_item(int set) : nomer(set) {}

    /// Covers the red button with the green one when the pearls suffice.
    void redraw();

private:
    void InitScreen() override;
    void add_stars();
    void button_click() const;
    void button_click_no_many() const;

    int nomer;  ///< The set.
    Uni_button* green_button_ = nullptr;
};
