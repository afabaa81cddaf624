/*
 * Wraps a stretched button in a screen, so that one alpha and one position move it whole.
 */
#include "Game/common/Entering_button.h"

#include "shell/q.h"

void Entering_button::InitScreen() {
    add_stretched_button(look_, size_, caption_, on_click_);
    alpha = 0;
}

void Entering_button::enter(double delay, std::optional<double> to_x) {
    animate(*this, 1, {.alpha = 1, .delay = delay});
    // Shares the delay and duration of the fade.
    if (to_x) animate(*this, 1, {.x = q::r(*to_x), .delay = delay});
}

void Entering_button::wait_at(At at) {
    stop_animations(*this);
    place(*this, at);
    alpha = 0;
}
