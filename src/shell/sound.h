#pragma once

#include "platform/restartable.h"
#include "platform/services.h"

/// The pickaxe hits, and the player's two switches. Switching off sets a volume to 0; nothing stops.
struct sound {
    static constexpr int hit_count = 14;
    static constexpr double volume_when_on = 0.2;

    static inline int on = 1;                                          ///< Sound effects on; saved.
    static inline int mus_on = 1;                                      ///< Music on; saved.
    static inline platform::Playback trans{.volume = volume_when_on};  ///< How a hit is played.

    /// Plays hit `n`, 1 to 14; any other number plays nothing.
    static void kirka(int n);
    /// Plays any of the hits, with one random draw.
    static void random_kirka();
    /// Sets both volumes from the switches. The first call starts the music.
    static void apply_switches();

private:
    static inline const platform::Restartable restartable{on, mus_on, trans};
};
