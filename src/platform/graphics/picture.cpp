/*
 * Decodes, scales and measures a picture on first request and keeps the results, so later calls
 * return the same objects. Asking for either area also brings in the pixels.
 */
#include "platform/graphics/picture.h"

#include "platform/graphics/png.h"

namespace platform {

Picture::Picture(std::string name, Bytes png, int width, int height)
    : name_(std::move(name)), png_(png), width_(width), height_(height) {}

Picture::Picture(std::string name, Image pixels)
    : name_(std::move(name)), width_(pixels.width), height_(pixels.height), pixels_(std::move(pixels)) {}

const Image& Picture::pixels() const {
    if (!pixels_) pixels_ = resample(decode_png(png_), width_, height_);
    return *pixels_;
}

const PixelRect& Picture::solid_area() const {
    // The `platform::` is needed because the method hides the free function of that name.
    if (!solid_area_) solid_area_ = platform::solid_area(pixels());
    return *solid_area_;
}

const PixelRect& Picture::inked_area() const {
    if (!inked_area_) inked_area_ = platform::inked_area(pixels());
    return *inked_area_;
}

}  // namespace platform
