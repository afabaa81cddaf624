#pragma once

#include <string_view>

#include "Uni_core/Widget.h"

/// The text field behind every text of the game: the embedded font, wrapped, and half as high again as it
/// was asked to be. Sizes are pixels.
class Uni_core_plain_text : public TextField {
public:
    Uni_core_plain_text(int width, int height, std::string_view text, double fontSize, Rgb color, Align pos)
        : TextField(width, height * 1.5, text, {.size = fontSize, .color = color & 0xFFFFFF, .align = pos}) {}

    /// From now on the text shrinks to stay within the height it was asked to be, and is aligned in it.
    void fit(VAlign valign);
    void set_outline(std::optional<Rgb> color);
};

/// A text sized and placed in pixels. A font size of exactly 12 alone is taken as design units.
class Uni_core_text : public Widget {
public:
    explicit Uni_core_text(int width = 200, int height = 50, std::string_view text1 = " ",
                           double fontSize = 12, Rgb color = 0, Align pos = Align::center);

    const std::shared_ptr<Uni_core_plain_text> text;

private:
    DisplayObject& object() const override { return *text; }
};

/// A text sized and placed in design units.
class Unitext : public Widget {
public:
    explicit Unitext(double width = 200, double height = 50, std::string_view text1 = " ",
                     double fontSize = 12, Rgb color = 0, Align pos = Align::center);

    const std::shared_ptr<Uni_core_plain_text> text;

private:
    DisplayObject& object() const override { return *text; }
};
