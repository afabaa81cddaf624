#pragma once

#include <filesystem>

#include "platform/embedded_files.h"
#include "platform/graphics/image.h"

namespace platform {

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// Reads the header only. 0 x 0 when the bytes are too few for one.
ImageSize png_size(Bytes png);

/// An empty image when the bytes do not decode.
Image decode_png(Bytes png);

/// Writes an opaque image; false when it cannot.
bool write_png(const Image& image, const std::filesystem::path& file);

}  // namespace platform
