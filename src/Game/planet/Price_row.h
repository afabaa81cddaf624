#pragma once

#include "Uni_core/Screen.h"

/// One part of an amulet's price: what is asked and what is held, in a green or a red frame.
class Price_row : public Screen {
public:
    void show(std::string_view picture, double price, double held);
    /// Swings right, left and back, to point out what is lacking.
    void shake();

private:
    void InitScreen() override;

    double rest_x_ = 0;  ///< In pixels.
    Uni_image* frame_ = nullptr;
    Uni_image* picture_ = nullptr;
    Label* price_line_ = nullptr;
    Label* held_line_ = nullptr;
};
