#pragma once

#include "platform/desktop/stage_runner.h"
#include "platform/desktop/system_clock.h"
#include "platform/host.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/window.h"
#include "platform/seeded_random.h"

namespace platform {

struct DesktopSetup {
    WindowSetup window;
    std::string language;
    SaveFolders folders;
    std::string advert_caption;
};

/// The host of a real game: a window, sound and the computer's clocks. It is the current host while it lives.
class Desktop : private Links {
public:
    /// Throws `std::runtime_error` when there is no display.
    explicit Desktop(const DesktopSetup& setup);

    ImageSize screen_size() const { return window_.size(); }

    /// Activates the stage and runs it, 60 frames a second, until the window is closed or the process is
    /// told to end (SIGINT, SIGTERM).
    void run(Stage& stage);

private:
    void open(std::string_view url) override;

    Window window_;
    SystemClock clock_;
    SeededRandom random_;
    MixerAudio audio_;
    LocalAdverts adverts_;
    NoAnalytics analytics_;
    HostScope scope_;
};

}  // namespace platform
