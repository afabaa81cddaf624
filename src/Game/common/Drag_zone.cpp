/*
 * Turns pointer events into a scroll offset and has the derived list lay itself out again at each
 * step of a drag.
 */
#include "Game/common/Drag_zone.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

using platform::to_int;

namespace {

constexpr double tap_travel_pixels = 10;

}  // namespace

void Drag_zone::InitScreen() {
    // Added before the items, so that they lie over it and get their own presses.
    g_fon = &add<Shape>();
    draw_window();
    on(Pointer::down, [this](Point at) { on_click(at); });
    on(Pointer::move, [this](Point at) { on_move(at); });
    on(Pointer::up, [this](Point) { on_up(); });
    add_items();
    repos();
}

void Drag_zone::draw_window() {
    clip = to_pixels({.width = static_cast<double>(width_), .height = static_cast<double>(height_)});
    g_fon->clear();
    g_fon->fill_rect(*clip, 0xFFFFFF, wash_);
}

void Drag_zone::set_view_height(int height) {
    if (height == height_) return;
    height_ = height;
    draw_window();
}

void Drag_zone::scroll_to_top() {
    platform::stop_animations(pos);
    pos = 0;
    repos();
}

void Drag_zone::clamp_pos() {
    // With a window of 250 and a content of 420, pos stays within -170 to 0. For a content of 120
    // the lower bound is 130, and the outer min brings it to 0.
    pos = std::min(std::max(pos, view_extent() - content_extent), 0);
}

void Drag_zone::on_click(Point at) {
    // A press at 200 with pos -50 gives 250; moving to 180 then gives pos -70.
    anchor_ = to_int(along_axis(at) - pos);
    old_mouse_pos = to_int(along_axis(at));
    held = this;
    mouse_mode_10px = false;
}

void Drag_zone::on_move(Point at) {
    if (!mouse_mode()) return;
    // Once set it stays set, so a drag may return to where it began.
    if (std::abs(along_axis(at) - old_mouse_pos) > tap_travel_pixels) mouse_mode_10px = true;
    if (!mouse_mode_10px || content_extent <= view_extent()) return;
    pos = to_int(along_axis(at) - anchor_);
    clamp_pos();
    repos();
}

void Drag_zone::on_up() {
    end_drags();
    if (axis_ == Axis::horizontal) mouse_mode_10px = false;
}
