#pragma once

#include "Uni_core/Screen.h"

/// The music and sound buttons side by side, each with its off mark. The top bar and the menu have a pair.
class Sound_switches : public Screen {
public:
    /// Sets the volumes and the marks from the switches.
    void apply();

private:
    void InitScreen() override;
    void click_button_mus();
    void click_button_sound();

    Uni_image* mus_off = nullptr;
    Uni_image* sound_off = nullptr;
};
