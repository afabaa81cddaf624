#pragma once

#include <optional>
#include <string>

#include "platform/embedded_files.h"
#include "platform/graphics/image.h"

namespace platform {

/// Named pixel data that any number of bitmaps share. It is decoded and scaled when first painted.
class Picture {
public:
    /// A PNG image, to be scaled to `width` x `height` pixels. The bytes must outlive the picture.
    Picture(std::string name, Bytes png, int width, int height);
    Picture(std::string name, Image pixels);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

    const Image& pixels() const;
    /// A part of the pixels that hides all that lies under it.
    const PixelRect& solid_area() const;
    /// Outside it the pixels are transparent.
    const PixelRect& inked_area() const;

private:
    std::string name_;
    Bytes png_;
    int width_;
    int height_;
    mutable std::optional<Image> pixels_;
    mutable std::optional<PixelRect> solid_area_;
    mutable std::optional<PixelRect> inked_area_;
};

}  // namespace platform
