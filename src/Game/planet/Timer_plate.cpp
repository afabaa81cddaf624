/*
 * Shows the time left on a plate that waits, hidden and transparent, to the left of its place
 * until slide_in.
 */
#include "Game/planet/Timer_plate.h"

#include "Game/common/countdown.h"
#include "Game/common/looks.h"
#include "shell/q.h"

namespace {

constexpr double slide_distance = 180;

}  // namespace

void Timer_plate::InitScreen() {
    add_image("timer", {0, 0});
    time_text = &add_label("", {34, 2, 130, 32}, {.size = 17, .color = ink::brown});
    // Must be noted before put_away, which works out the new x from it.
    home_x_ = x;
    put_away();
}

void Timer_plate::show_time(double ms_left) {
    time_text->set_text(countdown::minutes_seconds(ms_left));
}

void Timer_plate::slide_in() {
    // Repeated calls while the plate is visible do not restart the slide.
    if (std::exchange(visible, true)) return;
    animate(*this, slide_seconds, {.x = home_x_, .alpha = 1});
}

void Timer_plate::put_away() {
    stop_animations(*this);
    visible = false;
    alpha = 0;
    x = home_x_ - q::r(slide_distance);
}
