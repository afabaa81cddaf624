#pragma once

#include "Logic/L_card_p.h"
#include "platform/numbers.h"
#include "platform/restartable.h"

/// Pearls, the pearl upgrades bought with them, and the prestige reset that earns them. All but
/// `total_count_prestige` is saved.
struct L_prestige {
    /// Pearls grow with the square root of the lifetime earnings, counted in this unit.
    static constexpr double earnings_unit = 1'000'000;

    static inline double now_count_prestige2 = 0;   ///< Pearls in hand.
    static inline double bonus_count_prestige = 0;  ///< Bonus pearls, from rating the game.
    static inline double spend_count_prestige = 0;  ///< Pearls ever spent.
    static inline double total_count_prestige = 0;  ///< Pearls in hand after a reset, as last counted.

    // The upgrades' levels, 0 to `L_card_p::count_of_levels`.
    static inline int start_many = 0;        ///< Start money.
    static inline int start_kirka = 1;       ///< The start pickaxe itself: its level + 1.
    static inline int free_worker = 0;       ///< Free workers.
    static inline int speed_work = 0;        ///< Worker speed.
    static inline int sale_kirk = 0;         ///< Cheaper pickaxes.
    static inline int bonus_click = 0;       ///< Click bonus.
    static inline int crit_bonus_find = 0;   ///< Critical chance.
    static inline int crit_bonus_count = 0;  ///< Critical quantity.
    static inline int bonus_meteor = 0;      ///< Meteorite bonus.
    static inline int bonus_factory = 0;     ///< Factory bonus.

    static inline int one_restart = 0;      ///< 2 once pearls have been counted; no rule depends on it.
    static inline double bonus_papers = 0;  ///< Only carried by the save.

    /// The pearls that the player is shown.
    static double balance() { return platform::saturated(now_count_prestige2 + bonus_count_prestige); }
    /// Books a purchase that the caller has found affordable. Bonus pearls are never taken, so where they
    /// help to pay, the pearls in hand fall below zero.
    static void spend(double price) {
        platform::add_saturated(spend_count_prestige, price);
        now_count_prestige2 -= price;
    }

    /// The field above that a purchase of the upgrade raises by one.
    static int& level_field(PearlUpgrade upgrade);
    /// The level bought, from 0 for the start pickaxe too.
    static int level(PearlUpgrade upgrade);
    /// The upgrade's value at that level.
    static double value(PearlUpgrade upgrade);
    /// A value in percent, as the factor that applies it.
    static double factor(PearlUpgrade upgrade) { return 1 + value(upgrade) / 100; }

    static bool is_complete(PearlUpgrade upgrade) { return level(upgrade) >= L_card_p::count_of_levels; }
    /// The pearls that the next level costs.
    static double price(PearlUpgrade upgrade) { return L_card_p::at(upgrade, level(upgrade) + 1).cost; }
    static bool can_buy(PearlUpgrade upgrade) { return !is_complete(upgrade) && price(upgrade) <= balance(); }
    /// Buys the next level if it can be bought.
    static void buy(PearlUpgrade upgrade);

    /// Counts `total_count_prestige` from the lifetime earnings, raising those where they lag behind the
    /// pearls in hand.
    static void calculate_prestige();
    /// The logarithm of `argument` to `base`; 1 where there is none.
    static double log_b(double base, double argument);
    /// Ends the run, credits its pearls and starts the next.
    static void reset_and_get_prestige();

private:
    static inline const platform::Restartable restartable{
        now_count_prestige2, bonus_count_prestige, spend_count_prestige, total_count_prestige,
        start_many,          start_kirka,          free_worker,          speed_work,
        sale_kirk,           bonus_click,          crit_bonus_find,      crit_bonus_count,
        bonus_meteor,        bonus_factory,        one_restart,          bonus_papers};
};
