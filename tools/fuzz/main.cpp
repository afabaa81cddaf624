// A libFuzzer target: each input is a save file, on which the real game is launched and played for a moment.

#include <algorithm>
#include <fstream>
#include <iostream>

#include "app/HeadlessGame.h"
#include "late_game/late_game.h"
#include "platform/storage/amf3_reader.h"
#include "record_mutator.h"
#include "shell/main_param.h"
#include "support/temporary_home.h"

namespace {

constexpr int screen_width = 800;
constexpr int screen_height = 480;
constexpr int tab_count = 6;
constexpr int taps_per_tab = 4;
/// Long enough for the workers, the market and the factory to act between two tabs.
constexpr double long_frame_ms = 3100;

void tap(HeadlessGame& game, const platform::SceneItem& item) {
    game.tap(item.centre());
    game.run_frames(1);
}

void tap_picture(HeadlessGame& game, const std::string& name) {
    const platform::Scene scene = game.scene();
    const auto item = std::ranges::find(scene, name, &platform::SceneItem::content);
    if (item != scene.end()) tap(game, *item);
}

/// Mostly near the front, where an open window's buttons are.
void tap_anything(HeadlessGame& game) {
    const platform::Scene scene = game.scene();
    if (scene.empty()) return;
    const double depth = game.host.random.next() * game.host.random.next();
    tap(game, scene.rbegin()[static_cast<std::ptrdiff_t>(depth * scene.size())]);
}

void play(HeadlessGame& game) {
    game.run_frames(12);
    tap_picture(game, "menu_button");
    for (int tab = 1; tab <= tab_count; ++tab) {
        tap_picture(game, "down_button_" + std::to_string(tab));
        game.run_frames(1, long_frame_ms);
        for (int count = 0; count < taps_per_tab; ++count) tap_anything(game);
    }
    game.go_away(60'000);
    game.run_frames(2);
    game.shell.quit();
}

platform::amf3::Value late_game_record() {
    const TemporaryHome home;
    const HeadlessGame game({.home = home.path()}, screen_width, screen_height);
    set_up_late_game();
    return platform::amf3::decode(save_record::encode());
}

/// The input as a record to build on; a late game's when it is none.
platform::amf3::Value record_in(platform::Bytes input) {
    try {
        platform::amf3::Value record = platform::amf3::decode(input);
        if (save_record::is_marked(record)) return record;
    } catch (const platform::amf3::DecodeError&) {
    }
    static const platform::amf3::Value late_game = late_game_record();
    return late_game;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    std::cerr.rdbuf(nullptr);  // The game's debug lines; the sanitizers do not report through it.
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const TemporaryHome home;
    const std::filesystem::path documents = platform::SaveFolders::under(home.path()).documents;
    std::filesystem::create_directories(documents);
    std::ofstream(documents / load_save_air::file_name, std::ios::binary) << input;

    HeadlessGame game({.home = home.path(), .seed = std::hash<std::string_view>{}(input)}, screen_width,
                      screen_height);
    if (main_param::have_file_save == 1) play(game);
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

/// Takes turns between changing values and changing bytes, so no corpus is needed to begin with.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, max_size);
    const auto mutated = RecordMutator(seed).mutate(record_in({data, size}));
    const std::size_t new_size = std::min(mutated.size(), max_size);
    std::copy_n(mutated.begin(), new_size, data);
    return new_size;
}
