/*
 * Reads the save file and restores the game from it; a missing file, damaged bytes and a value
 * that is no object all end as the same empty value, so `load` has a single failure path.
 */
#include "save_load/load_save_air.h"

#include <iostream>

#include "platform/storage/amf3_reader.h"
#include "save_load/save_record.h"
#include "shell/main_param.h"

namespace amf3 = platform::amf3;

namespace {

constexpr std::size_t longest_ignored_file = 100;

}  // namespace

load_save_air::load_save_air(const std::filesystem::path& folder, platform::FileOperations& operations)
    : file_(folder / file_name, operations) {
    // This overload reports a file-system error through the code instead of throwing, so
    // construction goes on.
    std::error_code shows_at_the_first_save;
    std::filesystem::create_directories(folder, shows_at_the_first_save);
}

void load_save_air::load() {
    const amf3::Value record = loadState();
    if (!record.object()) {
        std::cerr << "Game was not saved!\n";
        main_param::have_file_save = 0;
        return;
    }
    std::cerr << "Game save found:\n";
    main_param::have_file_save = 1;
    save_record::restore(record);
}

amf3::Value load_save_air::loadState() {
    const auto contents = file_.read();
    // Exactly 100 bytes still counts as no save and is not set aside; 101 bytes go to the decoder.
    if (!contents || contents->size() <= longest_ignored_file) return {};
    try {
        amf3::Value record = amf3::decode(*contents);
        if (record.object()) return record;
        file_.set_aside("it holds no object");
    } catch (const amf3::DecodeError& damage) {
        file_.set_aside(damage.what());
    }
    return {};
}
