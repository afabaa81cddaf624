/*
 * Reads an image's size from fixed places in the PNG header, without decoding.
 */
#include "platform/graphics/png.h"

namespace platform {

ImageSize png_size(Bytes png) {
    constexpr std::size_t width_at = 16;
    constexpr std::size_t height_at = 20;
    if (png.size() < height_at + 4) return {};
    // Highest byte first: 0, 0, 1, 44 is 300.
    const auto big_endian = [&](std::size_t at) {
        return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    return {big_endian(width_at), big_endian(height_at)};
}

}  // namespace platform
