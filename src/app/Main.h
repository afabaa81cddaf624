#pragma once

#include "Uni_core/TextTooltip.h"
#include "platform/display/stage.h"
#include "save_load/SavedGame.h"
#include "shell/Main_state.h"

class Game_main;

/// The application shell and the root of the game's display. Adding it to a stage starts the game up; from
/// then on it runs the rules, frame by frame, and saves.
class Main : public platform::Sprite, public Main_state, public Main_hints, private platform::StageListener {
public:
    /// Saves one last time, before the program ends.
    void quit();

private:
    void added_to_display() override;
    void init(platform::Stage& stage);

    void onEnterFrame() override;
    void activate() override;
    void deactivate() override;
    void leave_mouse() override { up_mouse(); }
    void stageResized() override { Resize(); }
    bool onStageOrientationChange(platform::Orientation target) override;
    static void up_mouse();

    SavedGame saved_game_;
    Game_main* game = nullptr;
    int timer_save = 0;  ///< Active frames since the last autosave.
};
