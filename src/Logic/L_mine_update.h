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
    /// Negative while a licence that has come due waits for the next return to the game.
    static double time_to_licence_ms();
    /// Pulls a stamp in the future back to now.
    static void correct_licence_clock();

    /// The money that an upgrade's next level costs.
    static double get_number_price(int upgrade);
    /// The licences that it costs besides.
    static int price_licens(int upgrade);
    static bool has_licences_for(int upgrade) { return papers_now >= price_licens(upgrade); }
    static bool can_buy(int upgrade);
    /// Buys the next level, if the player can pay for it.
    static void buy(int upgrade);

    /// What every find is multiplied by.
    static double factor() { return 1 + temp_percents * 0.01; }

private:
    static inline const platform::Restartable restartable{mine_updates_levels_array, count_levels,
                                                          temp_percents, papers_now, time_last_paper};
};
