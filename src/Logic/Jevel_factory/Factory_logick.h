#pragma once

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// The bonuses that the factory offers with each level it gains.
enum class FactoryBonus {
    worker_cap = 1,
    effectiveness,
    income,
    cheaper_effectiveness,
    cheaper_workshop_levels,
    speed,
    cheaper_hires,
};

inline constexpr int factory_bonus_count = 7;

/// The jewel factory: about once a second its workshops turn the workers' best gems into income. It outlives
/// prestige resets.
struct Factory_logick {
    using PerBonus = Numbered<int, factory_bonus_count>;

    /// What one common bonus of each kind is worth; a rare one is two steps, an epic one three.
    static constexpr PerBonus levels_step_array{0, 30, 10, 20, 5, 10, 10, 5};
    /// Items a second for each worker in a workshop, before effectiveness, levels and bonuses.
    static constexpr PerWorkshop<double> base_speed{0, 1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

    static constexpr double normal_worker_effect = 0.2;
    static constexpr double prof_worker_effect = 0.5;
    static constexpr int effect_upgrade_count = 3;
    /// The effectiveness that one level of each upgrade adds.
    static constexpr Numbered<double, effect_upgrade_count> effect_upgrade_steps{0, 0.02, 0.05, 0.1};

    // Saved.
    static inline int open_tseh = 0;                ///< Workshops 1 to this one are open.
    static inline int count_of_normal_worker = 10;  ///< Normal staff.
    static inline int count_of_prof_worker = 0;     ///< Professional staff.
    static inline double timer_now = 0;             ///< Stamp of the last step; 0 until the clock starts.
    static inline PerWorkshop<int> level_of_effect_array{};      ///< The effectiveness upgrades, in 1 to 3.
    static inline PerWorkshop<int> level_of_tseh_array{};        ///< Workshop levels, from 0.
    static inline PerWorkshop<double> time_finish_tseh_array{};  ///< When a level-up ends; 0 for none.
    static inline PerWorkshop<double> count_of_total_earn_array{};        ///< Income so far.
    static inline PerWorkshop<double> count_of_total_make_items_array{};  ///< Items made so far.
    static inline double count_of_total_make_items = 0;  ///< Their sum, as of `calculate_level`.
    static inline int level_of_factory_save = 0;         ///< Level bonuses taken.
    static inline PerBonus levels_facory_array_1{};      ///< The common ones among them, by kind.
    static inline PerBonus levels_facory_array_2{};      ///< The rare ones.
    static inline PerBonus levels_facory_array_3{};      ///< The epic ones.

    // Set by `calculate`; 0 for workshops that are not open.
    static inline double bonus_effectivitiy = 0;         ///< The upgrades' part of the effectiveness.
    static inline double calculate_of_total_effect = 0;  ///< The staff's effectiveness; 0.2 is 20 %.
    static inline PerWorkshop<int> count_of_person_per_tseh_array{};  ///< Staff in each workshop.
    static inline PerWorkshop<double> calculate_speed_array{};        ///< Items a second.

    // Set by each production step.
    static inline PerWorkshop<double> calculate_per_sec{};  ///< Income a second; 0 without gems.
    static inline PerWorkshop<int> calculate_used_gem{};    ///< The gem kind last worked; 0 for none yet.
    static inline double total_money_earned = 0;            ///< The open workshops' income so far.
    static inline double total_earn_in_this_tic = 0;        ///< Income since this was last set to 0.

    // Set by `calculate_level`.
    static inline int level_of_factory = 0;          ///< The level that the items made have reached.
    static inline double left_side_info_level = 0;   ///< Items made within it.
    static inline double right_side_info_level = 0;  ///< Items that complete it.

    static void init();
    /// The factory's clock: one production step, however long, once more than a second has passed.
    static void ef();
    /// One production step that covers `sec_time` seconds.
    static void calculate_per_sec_function(double sec_time);
    /// Recomputes the effectiveness, the split of the staff and the speeds.
    static void calculate();
    /// Splits the staff evenly over the open workshops.
    static void calculate_count_of_person();
    /// Recounts the items made and raises the level to match.
    static void calculate_level();
    /// Sums the open workshops' income into `total_money_earned`.
    static void count_total_earned();

    /// Normal and professional staff together.
    static int staff_count();
    /// The steps of a bonus kind taken so far.
    static double bonus_steps(FactoryBonus bonus);
    /// Those steps times what one is worth.
    static double bonus_total(FactoryBonus bonus);
    /// What the bonuses of a price-cutting kind divide its prices by.
    static double bonus_divisor(FactoryBonus bonus);
    /// The share by which a workshop's level raises its speed; 1 is 100 %.
    static double level_speed_bonus(int workshop);
    /// What a gem's mean price is multiplied by to give the income from one item.
    static double income_factor();

private:
    static void work_gems(int workshop, int kind, double seconds);

    static inline const platform::Restartable restartable{open_tseh,
                                                          count_of_normal_worker,
                                                          count_of_prof_worker,
                                                          timer_now,
                                                          level_of_effect_array,
                                                          level_of_tseh_array,
                                                          time_finish_tseh_array,
                                                          count_of_total_earn_array,
                                                          count_of_total_make_items_array,
                                                          count_of_total_make_items,
                                                          level_of_factory_save,
                                                          levels_facory_array_1,
                                                          levels_facory_array_2,
                                                          levels_facory_array_3,
                                                          bonus_effectivitiy,
                                                          calculate_of_total_effect,
                                                          count_of_person_per_tseh_array,
                                                          calculate_speed_array,
                                                          calculate_per_sec,
                                                          calculate_used_gem,
                                                          total_money_earned,
                                                          total_earn_in_this_tic,
                                                          level_of_factory,
                                                          left_side_info_level,
                                                          right_side_info_level};
};
