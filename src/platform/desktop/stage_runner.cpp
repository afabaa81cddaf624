#include "platform/desktop/stage_runner.h"

namespace platform {

StageRunner::StageRunner(Stage& stage, LocalAdverts& adverts, const Clock& clock)
    : stage_(stage), adverts_(adverts), clock_(clock) {
    set_active(true);
}

void StageRunner::set_active(bool active) {
    if (active == std::exchange(is_active_, active)) return;
    if (active) {
        last_awake_ms_ = clock_.wall_ms();
        stage_.activate();
    } else {
        // In this order, because the end of a press also ends the game's pause.
        drop_press();
        stage_.deactivate();
    }
}

void StageRunner::notice_sleep() {
    // By the wall clock, because the other one stands still while the computer sleeps.
    const double now = clock_.wall_ms();
    if (now - std::exchange(last_awake_ms_, now) > longest_frame_gap_ms && is_active_) {
        set_active(false);
        set_active(true);
    }
}

void StageRunner::pointer_down(Point at) {
    if (!takes_pointer()) return;
    is_pressed_ = true;
    stage_.pointer_down(at);
}

void StageRunner::pointer_move(Point at) {
    if (takes_pointer()) stage_.pointer_move(at);
}

void StageRunner::pointer_up(Point at) {
    if (!takes_pointer()) return drop_press();
    is_pressed_ = false;
    stage_.pointer_up(at);
}

void StageRunner::pointer_leave() {
    if (!takes_pointer()) return drop_press();
    is_pressed_ = false;
    stage_.pointer_leave();
}

void StageRunner::drop_press() {
    if (std::exchange(is_pressed_, false)) stage_.pointer_leave();
}

const DrawList& StageRunner::run_frame() {
    adverts_.update();
    stage_.run_frame();
    return adverts_.is_showing() ? adverts_.card(stage_.screen) : stage_.draw_list();
}

}  // namespace platform
