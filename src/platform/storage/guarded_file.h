#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/embedded_files.h"
#include "platform/storage/file_operations.h"

namespace platform {

/// A file whose contents must not be lost: it is replaced whole or not at all, and never once it has proved
/// unreadable. What it finds wrong it reports on standard error.
class GuardedFile {
public:
    /// A longer file counts as damaged.
    static constexpr std::size_t max_size = 16 << 20;

    GuardedFile(std::filesystem::path path, FileOperations& operations);

    /// Nothing when the file is missing, unreadable or too long.
    std::optional<std::vector<std::uint8_t>> read();

    /// Finds out whether the file could be read, without reading it.
    void check_access();

    /// Keeps a damaged file under a name of its own, NAME.damaged-N, out of the way of `replace`.
    void set_aside(std::string_view damage);

    /// Makes the folder when it is missing. On failure it throws `std::runtime_error` and the old contents
    /// stay, as they do after a kill or a power cut.
    void replace(Bytes contents);

private:
    void on_read_failure(const std::system_error& failure);
    void leave_alone(std::string_view reason);

    std::filesystem::path path_;
    FileOperations& operations_;
    bool left_alone_ = false;
};

}  // namespace platform
