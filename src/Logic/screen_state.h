#pragma once

#include "platform/restartable.h"

// The screens' class-level fields that the rules or the save need. Each screen inherits its own.

/// What the latest tap on the mine found.
struct scr1_sprite_state {
    static inline int nomber_gem_click = 0;    ///< The gem kind of the last find.
    static inline double count_gem_click = 0;  ///< The amount; 0 when the last tap found nothing.
    static inline int crit = 0;                ///< 1 when the last find was critical.

private:
    static inline const platform::Restartable restartable{nomber_gem_click, count_gem_click, crit};
};

/// What the workers screen keeps for one run.
struct scr2_sprite_state {
    static constexpr double first_hire_price = 100;

    static inline int free_worker = 0;   ///< Workers given at the last prestige reset; saved.
    static inline int bonus_worker = 0;  ///< Hires refunded for an advert; saved.
    static inline int no_worker = 0;     ///< 1 once the player has declined the free-worker offer.
    static inline double hire_price = first_hire_price;  ///< The next hire's price as last computed.

private:
    static inline const platform::Restartable restartable{free_worker, bonus_worker, no_worker, hire_price};
};

/// The market's two auto-sell switches; saved.
struct scr4_sprite_state {
    static inline int auto_sell_best_prise = 1;  ///< 1 sells a kind whose price is above its mean.
    static inline int auto_sell_any_prise = 0;   ///< 1 sells at any price.

private:
    static inline const platform::Restartable restartable{auto_sell_best_prise, auto_sell_any_prise};
};

/// How the pickaxe shop buys for workers; saved.
struct buy_new_kirka_zone_state {
    static inline int mode_buy = 0;  ///< 0 for the chosen worker only; 1 for all whose pickaxe is lower.

private:
    static inline const platform::Restartable restartable{mode_buy};
};

/// What the meteorite counter's pop-up shows.
struct meteorit_main_menu_state {
    static inline double new_meteor = 0;  ///< The meteorites of the latest find.

private:
    static inline const platform::Restartable restartable{new_meteor};
};

/// The factory's pending offer of a level bonus; saved.
struct Jevel_facory_upgrades_state {
    static constexpr int no_offer = 4;

    static inline int color = no_offer;  ///< The offer's rarity, 0 to 2, or `no_offer`.
    static inline int bonus_1 = 0;       ///< The first card's `FactoryBonus`; 0 when none is drawn.
    static inline int bonus_2 = 0;       ///< The second card's.
    static inline int bonus_3 = 0;       ///< The third card's.

private:
    static inline const platform::Restartable restartable{color, bonus_1, bonus_2, bonus_3};
};

/// The prestige panel's pearl estimate, on which a reset with the Saturn amulet rests.
struct scr_menu_restart_sprite_state {
    static constexpr double estimate_log_base = 50;

    static inline double itog = 0;  ///< The result of the last `calc_need_many`.

    /// Recounts the pearls, then leaves in `itog` the y for which (sqrt(y) - 2) / log50(y) is about `n`.
    /// An `n` of 0 stands for one pearl more than a reset would bring, counting those spent.
    static void calc_need_many(double n = 0);

private:
    static inline const platform::Restartable restartable{itog};
};
