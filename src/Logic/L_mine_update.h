#pragma once

#include <array>

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// The mine upgrades and the licences that they cost. All of it outlives prestige resets.
struct L_mine_update {
    static constexpr int upgrade_count = 8;
    static constexpr double licence_period_ms = 12 * ms_per_hour;

    /// The upgrades' levels, in elements 1 to `upgrade_count`; saved.
    static inline std::array<int, 20> mine_updates_levels_array{};
    static inline int count_levels = 0;        ///< The sum of the levels.
    static inline double temp_percents = 0;    ///< The percent that they add to every find.
    static inline int papers_now = 0;          ///< Licences in hand; saved.
    static inline double time_last_paper = 0;  ///< Stamp from which the next licence is counted; saved.

    static void init();
    /// Recomputes `count_levels` and `temp_percents`.
    static void calculate();
    /// Pays the licences that have come due, at most five at a time.
    static void credit_licences();

    /// What every find is multiplied by.
    static double factor() { return 1 + temp_percents * 0.01; }

private:
    static inline const platform::Restartable restartable{mine_updates_levels_array, count_levels,
                                                          temp_percents, papers_now, time_last_paper};
};
