/*
 * Draws a panel as two nested filled rectangles, and a modal backdrop as one black fill of 800 by
 * 480 units.
 */
#include "Uni_core/Uni_quad.h"

#include "shell/Main_state.h"
#include "shell/q.h"

using platform::to_rect;

Uni_quad::Uni_quad(double width, double height, int bold, Rgb color_out, Rgb color_in)
    : Widget(Units::design) {
    redraw(width, height, bold, color_out, color_in);
}

void Uni_quad::redraw(double width, double height, int bold, Rgb color_out, Rgb color_in) {
    quad1->clear();
    quad1->fill_rect(to_rect({0, 0, q::r(width), q::r(height)}), color_out == 0 ? default_frame : color_out);
    // A panel of 100 by 60 with a border of 10 gets an inner fill of 80 by 40 at 10, 10.
    quad1->fill_rect(to_rect({q::r(bold), q::r(bold), q::r(width - 2 * bold), q::r(height - 2 * bold)}),
                     color_in);
}

Uni_dark_fon::Uni_dark_fon(DisplayObject& screen, double fon_dark_alpha, int fon_dark_have_function) {
    fon->fill_rect(to_rect({0, 0, q::r(800), q::r(480)}), 0x000000, fon_dark_alpha);
    fon->alpha = fon_dark_alpha;
    fon->x = Main_state::x800;
    // The handler keeps a reference, so `screen` must outlive it.
    if (fon_dark_have_function == 1) fon->on(Pointer::click, [&screen](Point) { screen.visible = false; });
}
