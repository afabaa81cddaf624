#pragma once

#include "Uni_core/Screen.h"
#include "platform/restartable.h"

/// The base of every scrolling list: a window onto a longer layout that follows a dragging pointer along
/// one axis, a design unit for each pixel, with no inertia.
class Drag_zone : public Screen {
public:
    /// The layout pass: places every item at its position plus `pos`, and recomputes `content_extent`.
    virtual void repos() = 0;

    void scroll_to_top();

    /// True from a press in this list until a release anywhere.
    bool mouse_mode() const { return held == this; }
    /// Ends the drag of whichever list is held.
    static void end_drags() { held = nullptr; }

    /// The scroll offset in design units: 0 at the start, negative towards the end.
    int pos = 0;
    /// The length of the layout in design units.
    int content_extent = 0;
    /// Set once the pointer has travelled over ten pixels from the press. A vertical list keeps it until the
    /// next press, so its buttons can tell the click that ends a drag from a tap.
    bool mouse_mode_10px = false;

protected:
    enum class Axis { horizontal, vertical };

    /// The window is `width` x `height` design units, over a white wash of the opacity `wash`.
    Drag_zone(Axis axis, int width, int height, double wash = 0)
        : axis_(axis), width_(width), height_(height), wash_(wash) {}

    /// Makes the items; the first layout pass follows.
    virtual void add_items() = 0;

    /// The length of the window along the axis.
    int view_extent() const { return axis_ == Axis::vertical ? height_ : width_; }
    void set_view_height(int height);
    /// Brings `pos` within the list. A list shorter than its window sits at the start.
    void clamp_pos();

private:
    void InitScreen() final;
    void draw_window();
    double along_axis(Point at) const { return axis_ == Axis::vertical ? at.y : at.x; }
    void on_click(Point at);
    void on_move(Point at);
    void on_up();

    Axis axis_;
    int width_;
    int height_;
    double wash_;
    Shape* g_fon = nullptr;  ///< Takes the presses between items.
    int anchor_ = 0;         ///< The pointer's coordinate at the press, less the offset then.
    int old_mouse_pos = 0;   ///< The pointer's coordinate at the press.

    static inline const Drag_zone* held = nullptr;
    static inline const platform::Restartable restartable{held};
};
