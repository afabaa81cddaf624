#pragma once

#include "platform/display/sprite.h"

namespace platform {

enum class Orientation { upright, upside_down, rotated_left, rotated_right };

/// What the application hears from the stage, besides pointer events.
class StageListener {
public:
    virtual ~StageListener() = default;
    virtual void onEnterFrame() = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual void leave_mouse() = 0;
    virtual void stageResized() = 0;
    /// False refuses the change.
    virtual bool onStageOrientationChange(Orientation target) = 0;
};

/// The root of the display tree. A window, the driver or a test feeds it input and frames, and paints the
/// draw list it gives. Positions are screen pixels.
class Stage : public Sprite {
public:
    Stage(int screen_width, int screen_height);
    ~Stage() override;

    /// The full-screen size, fixed at launch.
    const PixelRect screen;

    void set_listener(StageListener& listener) { listener_ = &listener; }

    void pointer_down(Point at);
    void pointer_move(Point at);
    void pointer_up(Point at);
    /// The pointer has left the screen; a press that was held gives no click.
    void pointer_leave();

    /// Advances the animations, then runs the application's frame.
    void run_frame();
    void activate();
    void deactivate();
    void resized();
    bool allows_orientation(Orientation target);

    /// What the screen shows now. Valid until the next call.
    const DrawList& draw_list();

private:
    DisplayObject& target_at(Point at);
    void hover(DisplayObject* target);

    StageListener* listener_ = nullptr;
    DisplayObject* pressed_ = nullptr;
    DisplayObject* hovered_ = nullptr;
    DrawList draw_list_;
};

}  // namespace platform
