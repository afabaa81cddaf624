#pragma once

#include "Uni_core/Widget.h"

/// A framed panel in design units: an outer colour, and an inner one inset by the border `bold`.
class Uni_quad : public Widget {
public:
    static constexpr Rgb default_frame = 0xD6B26D;
    static constexpr Rgb default_fill = 0xEDD49A;

    /// A `color_out` of 0 means the default.
    Uni_quad(double width, double height, int bold = 10, Rgb color_out = default_frame,
             Rgb color_in = default_fill);

    void redraw(double width, double height, int bold = 10, Rgb color_out = default_frame,
                Rgb color_in = default_fill);

    /// The last value given to `set_visible`; false until then.
    bool visible() const { return visible_; }
    void set_visible(bool visible) override { quad1->visible = visible_ = visible; }

    const std::shared_ptr<Shape> quad1 = std::make_shared<Shape>();

private:
    DisplayObject& object() const override { return *quad1; }

    bool visible_ = false;
};

/// The dimming backdrop of a modal window. It covers the design area and takes every press.
class Uni_dark_fon {
public:
    /// With `fon_dark_have_function` 1 a click on it hides `screen`.
    explicit Uni_dark_fon(DisplayObject& screen, double fon_dark_alpha = 0.7, int fon_dark_have_function = 1);

    const std::shared_ptr<Shape> fon = std::make_shared<Shape>();
};
