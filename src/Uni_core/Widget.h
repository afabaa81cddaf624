#pragma once

#include <memory>

#include "Uni_core/display_types.h"

/// What all widgets share: a position in whole units, and a display object that the widget hands out and
/// its screen adds.
class Widget {
public:
    virtual ~Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    int x() const { return x_; }
    int y() const { return y_; }
    void set_x(double x);
    void set_y(double y);
    void set_position(double x, double y);

    virtual void set_visible(bool visible) { object().visible = visible; }

protected:
    enum class Units { pixels, design };

    explicit Widget(Units units) : units_(units) {}

    /// The display object that stands at the widget's position.
    virtual DisplayObject& object() const = 0;
    /// Takes along whatever else follows the position.
    virtual void moved() {}

private:
    int to_pixels(int coordinate) const;

    Units units_;
    int x_ = 0;
    int y_ = 0;
};
