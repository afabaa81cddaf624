/*
 * Passes each operation straight to the system and returns its result as it is, so `errno` is left
 * for the caller to read and an interrupted call is not repeated here.
 */
#include "platform/storage/file_operations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

int FileOperations::open(const std::filesystem::path& path, int flags) {
    constexpr mode_t as_the_umask_allows = 0666;
    // The mode counts only when `flags` ask for the file to be created.
    return ::open(path.c_str(), flags | O_CLOEXEC, as_the_umask_allows);
}

ssize_t FileOperations::read(int descriptor, void* buffer, std::size_t size) {
    return ::read(descriptor, buffer, size);
}

ssize_t FileOperations::write(int descriptor, const void* data, std::size_t size) {
    return ::write(descriptor, data, size);
}

int FileOperations::sync(int descriptor) {
    return ::fsync(descriptor);
}

int FileOperations::close(int descriptor) {
    return ::close(descriptor);
}

int FileOperations::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

FileOperations& FileOperations::system() {
    // Made on first use and then shared by all callers.
    static FileOperations real;
    return real;
}

}  // namespace platform
