#pragma once

#include "platform/storage/amf3_value.h"
#include "platform/storage/guarded_file.h"

/// The backup copy of the save record: a file in the documents folder that holds it and nothing else.
class load_save_air {
public:
    static constexpr std::string_view file_name = "tqos.bin";

    /// Makes the folder when it is missing.
    load_save_air(const std::filesystem::path& folder, platform::FileOperations& operations);

    /// Restores the game when the file holds a save. `main_param::have_file_save` tells whether it does.
    void load();

    /// In place of `load`: a file that could not have been read is not replaced either.
    void check_access() { file_.check_access(); }

    /// Throws `std::runtime_error` when the encoded record cannot be written.
    void saveState(platform::Bytes record) { file_.replace(record); }

private:
    /// The object in the file, or nothing. A file that holds something else is set aside.
    platform::amf3::Value loadState();

    platform::GuardedFile file_;
};
