/*
 * Builds the real host and drives a stage in it. Each turn of the loop in `run` hands the waiting
 * SDL events to the `StageRunner`. It then paints a frame, updates the sound and sleeps until the
 * next frame is due, or, while the runner is inactive, blocks until an event comes. `Desktop` is
 * also the host's `Links`, so its private `open` is reached through the host.
 */
#include "platform/sdl/desktop.h"

#include <SDL.h>

#include <iostream>
#include <random>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Spaces frames evenly, whatever the display's rate.
class FramePacer {
public:
    // With the last frame due at 100 ms, the next is due at about 116.7. If it is already 150,
    // that becomes the due time, the sleep returns at once and the spacing goes on from there.
    void wait_for_next_frame() {
        // Frames that were missed are not made up for.
        due_ = std::max(due_ + frame_time, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    static constexpr auto frame_time = 1'000'000'000ns / 60;

    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

/// A minimised game looks up this often, in case a signal slipped in just before it began to wait.
constexpr int longest_idle_wait_ms = 500;

Point point_at(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

void handle_window_event(const SDL_WindowEvent& event, StageRunner& runner, Window& window) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return runner.set_active(false);
        // A minimised window may come back maximised, and either must wake the runner.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return runner.set_active(true);
        case SDL_WINDOWEVENT_LEAVE:
            return runner.pointer_leave();
        case SDL_WINDOWEVENT_EXPOSED:
            return window.invalidate();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window.invalidate();
            return runner.resized();
    }
}

/// Hands on all the events that wait; false when one of them ends the game.
bool handle_events(StageRunner& runner, Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                handle_window_event(event.window, runner, window);
                break;
            case SDL_MOUSEMOTION:
                runner.pointer_move(point_at(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    runner.pointer_down(point_at(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    runner.pointer_up(point_at(event.button.x, event.button.y));
                break;
        }
    }
    return true;
}

}  // namespace

// `scope_` is declared last because it takes references to the other members. So it is also
// destroyed first, while they are all still alive.
Desktop::Desktop(const DesktopSetup& setup)
    : window_(setup.window),
      random_(std::random_device()()),
      adverts_(clock_, setup.advert_caption),
      scope_({clock_, random_, audio_, adverts_, analytics_, *this, setup.language, setup.folders}) {}

void Desktop::run(Stage& stage) {
    StageRunner runner(stage, adverts_, clock_);
    FramePacer pacer;
    while (handle_events(runner, window_)) {
        if (runner.is_active()) {
            window_.show(runner.run_frame());
            audio_.update();
            pacer.wait_for_next_frame();
        } else {
            // Given a null event, SDL leaves what arrived in the queue, where `handle_events`
            // finds it on the next turn.
            SDL_WaitEventTimeout(nullptr, longest_idle_wait_ms);
        }
        runner.notice_sleep();
    }
}

void Desktop::open(std::string_view url) {
    // A view need not end in a null character, which SDL relies on, hence the copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        std::cerr << "Cannot open " << url << ": " << SDL_GetError() << '\n';
    }
}

}  // namespace platform
