#pragma once

#include <string>
#include <string_view>

#include "Uni_core/Widget.h"

/// One catalogue picture, placed in design units. Presses go through it to a button beneath.
class Uni_image : public Widget {
public:
    /// A name without a picture shows nothing.
    explicit Uni_image(std::string_view texture = {});
    explicit Uni_image(std::shared_ptr<Bitmap> bitmap);

    const std::shared_ptr<Bitmap>& g() const { return bit; }

    /// Shows another picture, keeping position and scale. Cheap when the name is the same as last time.
    void new_preload_texture(std::string_view te);
    /// Scales the picture to a size in design units.
    void stretch(double width, double height);

    const std::shared_ptr<Bitmap> bit;

private:
    DisplayObject& object() const override { return *bit; }

    std::optional<std::string> text_texture;  ///< The last name given to `new_preload_texture`.
};
