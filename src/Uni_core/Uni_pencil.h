#pragma once

#include <string_view>

#include "Uni_core/Other/SimpleButton.h"
#include "Uni_core/Uni_image.h"
#include "Uni_core/Unitext.h"

/// What a `Uni_pencil` shows: the picture `img1` when one is named, else a drawn rectangle.
struct PencilLook {
    Rgb color = 0;
    int alpha_color = 255;  ///< 0 to 255.
    Rgb color_line = 0;
    int color_alpha_line = 255;
    int line_width = 1;  ///< Pixels; 0 for no outline.
    std::string_view img1;
};

/// A box in design units, drawn or a stretched picture, which can carry a caption and be made a button.
class Uni_pencil : public Widget {
public:
    Uni_pencil(double width, double height, const PencilLook& look = {});

    /// What the screen adds: the button if a picture box has one, else the picture or the drawing.
    std::shared_ptr<DisplayObject> g() const;
    /// The picture of a picture box.
    Uni_image& pencil_box() { return *image_; }

    /// Draws the box again. It stays the kind it was.
    void generate_new(double width, double height, const PencilLook& look = {});

    /// Makes a caption over the box where it stands now. The screen adds `text()` after `g()`.
    void make_text(std::string_view text, int size = 12, Rgb color = 0, Align align = Align::center,
                   VAlign valign = VAlign::middle);
    /// Replaces the caption's text and aligns it again.
    void new_text(std::string_view text);
    /// The caption; there must be one.
    const std::shared_ptr<Uni_core_plain_text>& text() const { return text_obj->text; }

    /// Makes the box clickable. A picture box becomes a button at its picture's own size, showing `img_3`
    /// while pressed, so this comes before `g()` is added.
    void make_button(const Callback& func, std::string_view img_3 = {}, std::string_view mask = {});

    /// Shows or hides box and caption together.
    void set_visible(bool visible) override;

private:
    DisplayObject& object() const override { return *g(); }
    void moved() override;
    void place_caption();

    std::optional<Uni_image> image_;
    std::shared_ptr<Shape> drawing_;
    std::shared_ptr<SimpleButton> pencil_button;
    std::optional<Unitext> text_obj;
    VAlign valign_text = VAlign::middle;
};
