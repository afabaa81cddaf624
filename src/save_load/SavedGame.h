#pragma once

#include "platform/storage/file_operations.h"
#include "platform/storage/folder_lock.h"
#include "save_load/load_save.h"
#include "save_load/load_save_air.h"

/// The game's two stores in the current host's folders, kept from other copies of the program while it lives.
class SavedGame {
public:
    /// Throws `std::runtime_error`, with a line for the player, when another copy is running on these saves.
    explicit SavedGame(platform::FileOperations& operations = platform::FileOperations::system());

    /// Loads the local store or, when that holds no save, the file; with neither, the new game stays. The
    /// state holders must be freshly initialised. Tells whether the local store held a save.
    bool load();

    /// Writes both stores. A failure is reported on standard error and costs nothing that was saved before.
    void save();

private:
    platform::FolderLock lock_;
    load_save store_;
    load_save_air file_;
};
