#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace platform {

/// The system calls through which files are read and replaced, for tests to override with failing ones.
/// Each gives -1 and sets `errno` when it fails.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    virtual int open(const std::filesystem::path& path, int flags);
    virtual ssize_t read(int descriptor, void* buffer, std::size_t size);
    virtual ssize_t write(int descriptor, const void* data, std::size_t size);
    virtual int sync(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);

    /// The real ones.
    static FileOperations& system();
};

}  // namespace platform
