/*
 * Converts each coordinate to an int, copies it in pixels to the display object and calls moved(),
 * so set_position() triggers moved() twice.
 */
#include "Uni_core/Widget.h"

#include "platform/numbers.h"
#include "shell/q.h"

void Widget::set_x(double x) {
    x_ = platform::to_int(x);
    object().x = to_pixels(x_);
    moved();
}

void Widget::set_y(double y) {
    y_ = platform::to_int(y);
    object().y = to_pixels(y_);
    moved();
}

void Widget::set_position(double x, double y) {
    set_x(x);
    set_y(y);
}

int Widget::to_pixels(int coordinate) const {
    return units_ == Units::design ? q::r(coordinate) : coordinate;
}
