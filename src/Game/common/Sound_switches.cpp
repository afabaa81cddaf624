/*
 * Toggles music and sound through the shared values sound::mus_on and sound::on. Each click flips
 * one value, then apply brings the marks and the sound shell into line with both.
 */
#include "Game/common/Sound_switches.h"

#include "shell/sound.h"

void Sound_switches::InitScreen() {
    add_button({"music_button"}, {0, 0}, [this] { click_button_mus(); });
    mus_off = &add_image("off_button", {0, 0});
    add_button({"sounds_button"}, {40, 0}, [this] { click_button_sound(); });
    sound_off = &add_image("off_button", {40, 0});
    apply();
}

void Sound_switches::apply() {
    // Both marks must exist, so InitScreen has to run before apply.
    mus_off->set_visible(sound::mus_on == 0);
    sound_off->set_visible(sound::on == 0);
    sound::apply_switches();
}

void Sound_switches::click_button_mus() {
    sound::mus_on = sound::mus_on == 0 ? 1 : 0;
    apply();
}

void Sound_switches::click_button_sound() {
    sound::on = sound::on == 0 ? 1 : 0;
    apply();
}
