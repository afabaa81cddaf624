#pragma once

#include "platform/desktop/stand_ins.h"
#include "platform/display/stage.h"

namespace platform {

/// Stands between a window and the stage. It decides when the game is active, and keeps the pointer
/// from a game that is not, or that an advert covers.
class StageRunner {
public:
    /// A longer wait between two frames means that the computer slept.
    static constexpr double longest_frame_gap_ms = 10'000;

    /// Launch counts as an activation.
    StageRunner(Stage& stage, LocalAdverts& adverts, const Clock& clock);

    bool is_active() const { return is_active_; }
    void set_active(bool active);

    /// Makes a sleep since the last call a deactivation and an activation. Comes before a frame's input.
    void notice_sleep();

    void pointer_down(Point at);
    void pointer_move(Point at);
    void pointer_up(Point at);
    void pointer_leave();
    void resized() { stage_.resized(); }

    /// Runs one frame and gives what the window should show.
    const DrawList& run_frame();

private:
    bool takes_pointer() const { return is_active_ && !adverts_.is_showing(); }
    void drop_press();

    Stage& stage_;
    LocalAdverts& adverts_;
    const Clock& clock_;
    double last_awake_ms_ = 0;
    bool is_active_ = false;
    bool is_pressed_ = false;
};

}  // namespace platform
