/*
 * Drives the stage by hand: a frame, an absence or a tap happens when a method here is called, and
 * time advances by the milliseconds given.
 */
#include "app/HeadlessGame.h"

#include "platform/graphics/painter.h"
#include "platform/graphics/png.h"

HeadlessGame::HeadlessGame(const platform::ScriptedSetup& setup, int screen_width, int screen_height)
    : host(setup), stage(screen_width, screen_height), shell(stage.add<Main>()) {
    // Main has already made itself the stage's listener while being added, so this activation
    // reaches it.
    stage.activate();
}

void HeadlessGame::run_frames(long count, double ms) {
    for (long frame = 0; frame < count; ++frame) {
        // The clock moves before the callbacks and the frame, so both see the new time.
        host.clock.advance(ms);
        host.adverts.deliver_callbacks();
        stage.run_frame();
    }
}

void HeadlessGame::go_away(double ms) {
    stage.deactivate();
    host.clock.advance(ms);
    stage.activate();
}

void HeadlessGame::tap(platform::Point at) {
    stage.pointer_down(at);
    stage.pointer_up(at);
}

bool HeadlessGame::save_screenshot(const std::filesystem::path& file) {
    return platform::write_png(platform::paint(stage.draw_list(), stage.screen.width, stage.screen.height),
                               file);
}
