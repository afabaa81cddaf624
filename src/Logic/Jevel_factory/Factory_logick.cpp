/*
 * Turns gems in stock into money over time and derives the factory's speeds, bonuses and level.
 * `ef` lets time build up, then passes it to `calculate_per_sec_function`, which refreshes the
 * staff split and speeds before the open workshops work in order of number. They share one gem
 * stock, so a lower workshop gets the first pick, and `work_gems` books the income and removes the
 * gems. Per-workshop arrays count from 1, which is why sums skip element 0. Production does not
 * update the level; that takes a call to `calculate_level`.
 */
#include "Logic/Jevel_factory/Factory_logick.h"

#include <cmath>
#include <numeric>

#include "Logic/L_prestige.h"
#include "Logic/L_scr_4.h"
#include "Logic/ScreenPort.h"
#include "Logic/planet/L_planet.h"
#include "Logic/total_res.h"
#include "platform/numbers.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace {

constexpr double step_ms = 1000;
constexpr int lowest_worked_kind = 2;
constexpr double workshop_level_growth = 1.2;

// Level 0 takes 100 items, level 1 takes 300 and level 2 takes 900.
double items_for_level(int level) {
    return 100 * std::pow(3, level);
}

/// The highest kind in stock that the factory can work, or 0.
int best_kind_in_stock() {
    for (int kind = gem_kind_count; kind >= lowest_worked_kind; --kind) {
        if (total_res::gem_array[kind] > 0) return kind;
    }
    return 0;
}

}  // namespace

void Factory_logick::init() {
    count_of_total_earn_array = {};
    count_of_total_make_items_array = {};
    level_of_tseh_array = {};
    level_of_effect_array = {};
    time_finish_tseh_array = {};
    calculate_per_sec = {};
    calculate_used_gem = {};
    levels_facory_array_1 = {};
    levels_facory_array_2 = {};
    levels_facory_array_3 = {};
    // The split depends on the staff and `open_tseh`, which are not cleared here, so it is derived
    // afresh.
    calculate_count_of_person();
}

void Factory_logick::ef() {
    const double now = Main_state::now_date_time;
    const double elapsed = now - timer_now;
    // A stamp of 0, or one later than the present, restarts the clock and earns nothing for the
    // gap.
    const bool clock_runs = timer_now > 0 && elapsed >= 0;
    if (!clock_runs) {
        timer_now = now;
    } else if (elapsed > step_ms) {
        // The stamp moves on only when a step runs, so shorter intervals add up until they exceed
        // a second.
        timer_now = now;
        calculate_per_sec_function(elapsed / ms_per_second);
        ScreenPort::current().refresh_factory();
    }
}

void Factory_logick::calculate_per_sec_function(double sec_time) {
    calculate();
    int kind = 0;
    for (int workshop = 1; workshop <= open_tseh; ++workshop) {
        // Each workshop sees what the one before it left, and that one touched a single kind.
        if (workshop == 1) total_res::calculate();
        if (kind != 0) total_res::recount(kind);

        // Cleared first, so that a workshop that finds no gems reports no income;
        // `calculate_used_gem` keeps its last kind.
        calculate_per_sec[workshop] = 0;
        kind = best_kind_in_stock();
        if (kind != 0) work_gems(workshop, kind, sec_time);
    }
    count_total_earned();
}

void Factory_logick::count_total_earned() {
    const auto first = count_of_total_earn_array.begin() + 1;
    total_money_earned = platform::saturated(std::accumulate(first, first + open_tseh, 0.0));
}

// Works one kind of gem for one workshop. At speed 2 over 5 seconds it wants 10 gems: a stock of
// 20 gives up 10 and the rate is the value of 2, while a stock of 4 is used up and both the rate
// and the earnings are the value of those 4. A workshop does not move on to a second kind within
// the step.
void Factory_logick::work_gems(int workshop, int kind, double seconds) {
    const double speed = calculate_speed_array[workshop];
    const double stock = total_res::gem_array[kind];
    const bool enough = stock >= speed * seconds;
    const double taken = enough ? speed * seconds : stock;
    const double rate = (enough ? speed : stock) * L_scr_4::array_price_all_gem_midl[kind] * income_factor();
    const double earned = enough ? seconds * rate : rate;

    calculate_used_gem[workshop] = kind;
    calculate_per_sec[workshop] = rate;
    main_param::earn(earned);
    platform::add_saturated(count_of_total_earn_array[workshop], earned);
    platform::add_saturated(total_earn_in_this_tic, earned);
    platform::add_saturated(count_of_total_make_items_array[workshop], taken);
    // Hand-mined gems count as stock, yet the player keeps them.
    total_res::get_gems_from_workers(taken, kind);
}

void Factory_logick::calculate() {
    const double staff = staff_count();
    // The mean over the staff, guarded against division by zero: ten normal workers and ten
    // professionals give (2 + 5) / 20 = 0.35. Upgrades and bonuses are then added to the mean, not
    // multiplied, so they count even when it is 0.
    double effect =
        staff == 0
            ? 0
            : (normal_worker_effect * count_of_normal_worker + prof_worker_effect * count_of_prof_worker) /
                  staff;
    bonus_effectivitiy = 0;
    for (int upgrade = 1; upgrade <= effect_upgrade_count; ++upgrade) {
        bonus_effectivitiy += effect_upgrade_steps[upgrade] * level_of_effect_array[upgrade];
    }
    effect += bonus_effectivitiy;
    effect += bonus_total(FactoryBonus::effectiveness) * 0.01;
    calculate_of_total_effect = effect;

    // The speeds below read this split, so it has to come first.
    calculate_count_of_person();
    calculate_speed_array = {};
    for (int workshop = 1; workshop <= open_tseh; ++workshop) {
        calculate_speed_array[workshop] = count_of_person_per_tseh_array[workshop] * base_speed[workshop] *
                                          effect * (1 + level_speed_bonus(workshop)) *
                                          (1 + bonus_total(FactoryBonus::speed) * 0.01);
    }
}

void Factory_logick::calculate_count_of_person() {
    const int staff = staff_count();
    count_of_person_per_tseh_array = {};
    for (int workshop = 1; workshop <= open_tseh; ++workshop) {
        // The remainder goes to the lowest workshops: 10 people in 3 workshops split into 4, 3 and
        // 3. With no workshop open the loop does not run, so nothing is divided by zero.
        count_of_person_per_tseh_array[workshop] =
            staff / open_tseh + (workshop <= staff % open_tseh ? 1 : 0);
    }
}

// Starts from the current level, so the level can rise here but not fall. From level 0, 450 items
// pass 100 and then 300, which gives level 2 with 50 of 900 done. The comparison is strict:
// exactly 100 items still leave the factory at level 0.
void Factory_logick::calculate_level() {
    count_of_total_make_items = platform::saturated(std::accumulate(
        count_of_total_make_items_array.begin() + 1, count_of_total_make_items_array.end(), 0.0));
    double items_below = 0;
    for (int level = 0; level < level_of_factory; ++level) items_below += items_for_level(level);
    while (count_of_total_make_items - items_below > items_for_level(level_of_factory)) {
        items_below += items_for_level(level_of_factory++);
    }
    left_side_info_level = count_of_total_make_items - items_below;
    right_side_info_level = items_for_level(level_of_factory);
}

int Factory_logick::staff_count() {
    // Added as doubles, because the sum of two large ints could overflow before it is converted.
    return platform::to_int(static_cast<double>(count_of_normal_worker) + count_of_prof_worker);
}

// Two common, one rare and one epic bonus make 2 + 2 + 3 = 7 steps.
double Factory_logick::bonus_steps(FactoryBonus bonus) {
    const int kind = static_cast<int>(bonus);
    return levels_facory_array_1[kind] + 2.0 * levels_facory_array_2[kind] +
           3.0 * levels_facory_array_3[kind];
}

double Factory_logick::bonus_total(FactoryBonus bonus) {
    return bonus_steps(bonus) * levels_step_array[static_cast<int>(bonus)];
}

// Bonuses multiply here instead of adding up: with a step of 5, one common and one rare give 5 *
// 10 = 50. With none taken each power is 1, so prices stay whole.
double Factory_logick::bonus_divisor(FactoryBonus bonus) {
    const int kind = static_cast<int>(bonus);
    const double step = levels_step_array[kind];
    return std::pow(3 * step, levels_facory_array_3[kind]) * std::pow(2 * step, levels_facory_array_2[kind]) *
           std::pow(step, levels_facory_array_1[kind]);
}

double Factory_logick::level_speed_bonus(int workshop) {
    // Level 0 already gives 1, which `calculate` turns into a factor of 2; level 1 gives 1.2 and a
    // factor of 2.2.
    return std::pow(workshop_level_growth, level_of_tseh_array[workshop]);
}

double Factory_logick::income_factor() {
    return (1 + bonus_total(FactoryBonus::income) * 0.01) * (1 + L_planet::effect(Amulet::erida) * 0.01) *
           (1 + L_prestige::value(PearlUpgrade::factory_bonus) * 0.01);
}
