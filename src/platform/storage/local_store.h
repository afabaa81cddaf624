#pragma once

#include <filesystem>
#include <string_view>

#include "platform/storage/amf3_value.h"
#include "platform/storage/guarded_file.h"

namespace platform {

/// A named, persistent record of keys and values that shows when it is damaged. Its file, NAME.store, holds
/// the signature "GDSTORE1", the big-endian CRC-32 of the rest, and one AMF 3 object.
class LocalStore {
public:
    LocalStore(const std::filesystem::path& folder, std::string_view name, FileOperations& operations);

    /// The record; nothing when the store is new, unreadable or damaged. A damaged one is set aside.
    amf3::Value data();

    /// Makes an encoded object the record, durably, or throws `std::runtime_error`.
    void flush(Bytes record);

private:
    GuardedFile file_;
};

}  // namespace platform
