#pragma once

#include <string>

#include "Uni_core/Screen.h"

/// A captioned button that fades in, and moves, as one. It takes taps even while it is transparent.
class Entering_button : public Screen {
public:
    /// The seconds that the offer of an advert, and then the way past it, wait before they come in.
    static constexpr double offer_delay = 0.5;
    static constexpr double refusal_delay = 1.5;

    /// `size` is the box that the pictures are stretched to.
    Entering_button(const ButtonLook& look, const Box& size, std::string caption, Callback on_click)
        : look_(look), size_(size), caption_(std::move(caption)), on_click_(std::move(on_click)) {}

    /// Fades in over a second, and on the way slides to `to_x` (design units) if that is given.
    void enter(double delay, std::optional<double> to_x = {});
    /// Stops the entrance and waits at `at`, transparent.
    void wait_at(At at);

private:
    void InitScreen() override;

    ButtonLook look_;
    Box size_;
    std::string caption_;
    Callback on_click_;
};
