#pragma once

#include <array>

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// Which gem kinds the player has come across in this run, and where the gem lists begin.
struct show_res {
    static inline std::array<int, gem_kind_count> res_open{};  ///< 1 when revealed, by kind - 1; saved.
    static inline int minimum_gem = 0;  ///< How many of the lowest kinds the lists skip; always even.

    static void init();
    /// Reveals the kind directly below each revealed kind.
    static void ef();
    /// Recomputes `minimum_gem` from the lowest pickaxe in use.
    static void get_minimum_gem();

    static bool is_revealed(int kind) { return res_open[kind - 1] == 1; }
    static void reveal(int kind) { res_open[kind - 1] = 1; }
    /// The highest revealed kind, or 0 when there is none.
    static int highest_revealed();

private:
    static inline const platform::Restartable restartable{res_open, minimum_gem};
};
