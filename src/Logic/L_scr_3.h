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

private:
    static inline const platform::Restartable restartable{gem_bonus_count, gem_bonus_count_upgrade_count,
                                                          gem_bonus_cost};
};
