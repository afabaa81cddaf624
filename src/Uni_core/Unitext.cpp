/*
 * Adjusts the format of text fields and builds them from sizes in pixels or design units.
 */
#include "Uni_core/Unitext.h"

#include "shell/q.h"

void Uni_core_plain_text::fit(VAlign valign) {
    platform::TextFormat fitted = format();
    // The constructor made the field 1.5 times as high as asked, so 40 became 60, and this gives
    // 40 back.
    fitted.fit_height = content_bounds().height / 1.5;
    fitted.valign = valign;
    set_format(fitted);
}

void Uni_core_plain_text::set_outline(std::optional<Rgb> color) {
    // Starting from the current format keeps what `fit` has set.
    platform::TextFormat outlined = format();
    outlined.outline = color;
    set_format(outlined);
}

Uni_core_text::Uni_core_text(int width, int height, std::string_view text1, double fontSize, Rgb color,
                             Align pos)
    : Widget(Units::pixels),
      text(std::make_shared<Uni_core_plain_text>(width, height, text1, fontSize == 12 ? q::r(12) : fontSize,
                                                 color, pos)) {}

Unitext::Unitext(double width, double height, std::string_view text1, double fontSize, Rgb color, Align pos)
    : Widget(Units::design),
      text(std::make_shared<Uni_core_plain_text>(q::r(width), q::r(height), text1, q::r(fontSize), color,
                                                 pos)) {}
