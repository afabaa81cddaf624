#pragma once

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// The player's own mining.
struct L_scr_1 {
    static inline PerGemKind<double> res{};  ///< The hand-mined stock; saved.

    static void init();
    /// One tap on the mine. The outcome is left in `scr1_sprite_state`; the screen reveals the kind.
    static void click();

private:
    static void get_gem(int kind);

    static inline const platform::Restartable restartable{res};
};
