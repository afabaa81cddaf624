/*
 * Turns a hit number into a sound name such as "_3_mp3" for the host's player, and the two
 * switches into the volumes of hits and music.
 */
#include "shell/sound.h"

#include <string>

#include "platform/chance_and_time.h"
#include "platform/host.h"
#include "shell/Main_state.h"

namespace {

constexpr int silence_before_first_hit_ms = 150;

}  // namespace

void sound::kirka(int n) {
    if (n < 1 || n > hit_count) return;
    platform::host().audio.play(
        "_" + std::to_string(n) + "_mp3",
        {.volume = trans.volume, .offset_ms = n == 1 ? silence_before_first_hit_ms : 0});
}

void sound::random_kirka() {
    // The draw runs from 0 to 13, so 1 is added to reach hits 1 to 14.
    kirka(1 + platform::random_below(hit_count));
}

void sound::apply_switches() {
    trans.volume = on == 0 ? 0 : volume_when_on;
    Main_state::trans_mus.volume = mus_on == 0 ? 0 : volume_when_on;
    Main_state::set_music();
}
