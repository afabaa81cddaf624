#pragma once

#include <array>

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// The gem upgrades of a run. The arrays are saved, and indexed by gem kind - 1.
struct L_scr_3 {
    static inline std::array<double, gem_kind_count> gem_bonus_count{};  ///< Extra gems in every find.
    static inline std::array<int, gem_kind_count> gem_bonus_count_upgrade_count{};  ///< Steps bought.
    static inline std::array<double, gem_kind_count> gem_bonus_cost{};  ///< Only carried by the save.

    static void init();

    /// The gems in one find of a kind, before every other bonus.
    static double gems_per_find(int kind) { return 1 + gem_bonus_count[kind - 1]; }
    static int level(int kind) { return gem_bonus_count_upgrade_count[kind - 1]; }

    /// The money that the next `levels` levels of a kind cost together.
    static double price(int kind, int levels);
    /// What they add to every find.
    static double gain(int kind, int levels);
    /// Buys them all, or none when the money falls short.
    static void buy(int kind, int levels);

private:
    static inline const platform::Restartable restartable{gem_bonus_count, gem_bonus_count_upgrade_count,
                                                          gem_bonus_cost};
};
