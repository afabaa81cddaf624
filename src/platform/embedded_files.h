#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

using Bytes = std::span<const std::uint8_t>;

/// A file carried inside the program: "images/NAME.png", "sounds/NAME.mp3" or "font.ttf".
struct EmbeddedFile {
    std::string_view path;
    Bytes bytes;
};

/// All of them, sorted by path.
std::span<const EmbeddedFile> embedded_files();

/// Empty when there is no such file.
Bytes embedded_file(std::string_view path);

}  // namespace platform
