#pragma once

#include "platform/storage/local_store.h"
#include "save_load/save_record.h"

/// The primary copy of the save record, in the local store.
class load_save {
public:
    load_save(const std::filesystem::path& folder, platform::FileOperations& operations)
        : save_all_game(folder, "nvn70899108675xsrpst42", operations) {}

    /// Restores the game when the store holds a save, and tells whether it does.
    bool load() {
        const platform::amf3::Value record = save_all_game.data();
        if (!save_record::is_marked(record)) return false;
        save_record::restore(record);
        return true;
    }

    /// Throws `std::runtime_error` when the encoded record cannot be written.
    void save(platform::Bytes record) { save_all_game.flush(record); }

private:
    platform::LocalStore save_all_game;  ///< The store; it holds the record and nothing else.
};
