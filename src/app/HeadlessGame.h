#pragma once

#include "app/Main.h"
#include "platform/headless/scene.h"
#include "platform/headless/scripted_host.h"

/// The real game with no window, no audio device and a clock of its own: what the driver, the benchmark and
/// the scenario tests play. It is launched and activated as on a desktop; no frame runs until asked for.
class HeadlessGame {
public:
    static constexpr double frame_ms = 16;

    HeadlessGame(const platform::ScriptedSetup& setup, int screen_width, int screen_height);

    /// Before each frame, both clocks advance `ms` and the advertising service answers.
    void run_frames(long count, double ms = frame_ms);
    /// Deactivates, advances both clocks, and activates.
    void go_away(double ms);
    void tap(platform::Point at);

    platform::Scene scene() { return platform::describe_scene(stage.draw_list()); }
    /// Paints the screen into a PNG file; false when that cannot be written.
    bool save_screenshot(const std::filesystem::path& file);

    platform::ScriptedHost host;
    platform::Stage stage;
    Main& shell;
};
