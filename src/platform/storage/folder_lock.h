#pragma once

#include <filesystem>

namespace platform {

/// Keeps other copies of the program away from a folder while it lives. The lock is the kernel's, on the
/// folder itself, so it ends with the process however that ends.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws `std::runtime_error` when another copy holds the lock;
    /// where the folder cannot be locked at all, it goes without.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace platform
