/*
 * Turns raw pointer input into hover states, presses and clicks on display objects, and passes
 * frames and window events to an optional listener. Down, move and up each find their target, then
 * update the hover state, and dispatch last, so handlers run with the new state in place. A click
 * needs press and release to land on the same object.
 */
#include "platform/display/stage.h"

#include "platform/display/tweens.h"

namespace platform {

Stage::Stage(int screen_width, int screen_height) : screen{0, 0, screen_width, screen_height} {
    // The root has no parent to enter it, so it counts as displayed from the start and children
    // enter as soon as they are added.
    on_display_ = true;
}

Stage::~Stage() {
    // Animations hold bare pointers to objects, and the children are destroyed only after this
    // body.
    stop_all_animations();
}

DisplayObject& Stage::target_at(Point at) {
    DisplayObject* target = to_rect(screen).contains(at) ? object_at(at) : nullptr;
    return target != nullptr ? *target : *this;
}

void Stage::hover(DisplayObject* target) {
    // Sent even when the target stays the same: a move within one object tells it away, then over
    // or pressed again.
    if (hovered_ != nullptr) hovered_->pointer_state_changed(PointerState::away);
    hovered_ = target;
    if (target == nullptr) return;
    target->pointer_state_changed(target == pressed_ ? PointerState::pressed : PointerState::over);
}

void Stage::pointer_down(Point at) {
    pressed_ = &target_at(at);
    hover(pressed_);
    pressed_->dispatch(Pointer::down, at);
}

void Stage::pointer_move(Point at) {
    DisplayObject& target = target_at(at);
    hover(&target);
    target.dispatch(Pointer::move, at);
}

void Stage::pointer_up(Point at) {
    DisplayObject& target = target_at(at);
    // The press is cleared before hover() runs, so the target goes to over and not back to
    // pressed.
    const bool is_click = std::exchange(pressed_, nullptr) == &target;
    hover(&target);
    target.dispatch(Pointer::up, at);
    if (is_click) target.dispatch(Pointer::click, at);
}

void Stage::pointer_leave() {
    pressed_ = nullptr;
    hover(nullptr);
    if (listener_ != nullptr) listener_->leave_mouse();
}

void Stage::run_frame() {
    advance_animations();
    if (listener_ != nullptr) listener_->onEnterFrame();
}

void Stage::activate() {
    if (listener_ != nullptr) listener_->activate();
}

void Stage::deactivate() {
    if (listener_ != nullptr) listener_->deactivate();
}

void Stage::resized() {
    if (listener_ != nullptr) listener_->stageResized();
}

bool Stage::allows_orientation(Orientation target) {
    return listener_ == nullptr || listener_->onStageOrientationChange(target);
}

const DrawList& Stage::draw_list() {
    draw_list_.clear();
    draw({.list = draw_list_, .clip = screen});
    return draw_list_;
}

}  // namespace platform
