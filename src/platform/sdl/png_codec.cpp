/*
 * Converts between PNG data and `Image` through SDL_image. Decoding brings any pixel format to
 * ARGB and multiplies the colours by their alpha; writing stores the colours as they are, without
 * alpha.
 */
#include <SDL_image.h>

#include <algorithm>

#include "platform/graphics/png.h"
#include "platform/sdl/handles.h"

namespace platform {
namespace {

Pixel premultiplied(Pixel straight) {
    const Pixel alpha = straight >> 24;
    if (alpha == 255) return straight;
    // Adding 127 rounds to the nearest: 255 at alpha 128 gives 32767 / 255, which is 128.
    const auto channel = [&](int shift) { return ((straight >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Image decode_png(Bytes png) {
    if (png.empty()) return {};
    sdl::Surface surface(IMG_LoadTyped_RW(sdl::stream_of(png), SDL_TRUE, "PNG"));
    // A failed conversion leaves the surface null, so the next check covers both steps.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return {};

    Image image(surface->w, surface->h);
    const auto* row = static_cast<const Pixel*>(surface->pixels);
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
    // width.
    for (int y = 0; y < image.height; ++y, row += surface->pitch / sizeof(Pixel)) {
        std::transform(row, row + image.width, image.row(y), premultiplied);
    }
    return image;
}

bool write_png(const Image& image, const std::filesystem::path& file) {
    const sdl::Surface surface = sdl::surface_over(image);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace platform
