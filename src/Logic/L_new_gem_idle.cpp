/*
 * Pays out in one step what the hired workers would have dug up during an absence. `check`
 * measures the time since the last worker dig; `calculate` then clears the old figures, pays
 * licences, goes through the workers and finally runs the factory. Finds are worked out as
 * averages instead of being rolled dig by dig. `check` has to run before the dig loop's next dig,
 * which sets `main_param::now_time` and would hide the absence.
 */
#include "Logic/L_new_gem_idle.h"

#include <cmath>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Kirka.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/ScreenPort.h"
#include "Logic/dig.h"
#include "Logic/planet/L_planet.h"
#include "Logic/show_res.h"
#include "platform/numbers.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace {

/// The dig loop catches up on anything shorter by itself.
constexpr double shortest_absence_ms = 10'000;
/// One and a half meteorites a find, for each percent of chance.
constexpr double meteorites_per_percent = 0.015;

double gems_in_digs(double digs, int pickaxe, int kind) {
    // More generous than live digs: a critical find counts on top of the ordinary one.
    const double critical_factor = 1 + L_prestige::value(PearlUpgrade::critical_chance) / 100 *
                                           L_prestige::factor(PearlUpgrade::critical_quantity);
    // With a critical chance of 5 percent and 50 percent more gems, the critical factor is 1 +
    // 0.05 * 1.5 = 1.075, where live digs average 1.025.
    return platform::round_half_up(
        digs * (Kirka::chance(pickaxe, kind) / 100) * L_scr_3::gems_per_find(kind) * L_mine_update::factor() *
        L_planet::factor(Amulet::sedna) * critical_factor * Kirka::essence_factor(pickaxe, kind));
}

void credit_missed_digs(people_array_item& worker) {
    const double absence = Main_state::now_date_time - worker.last_timer;
    // A stamp of 0 belongs to a worker whose digging has not been timed yet, so there is no
    // absence to measure. A stamp in the future gives a negative absence and is skipped too.
    if (worker.last_timer == 0 || absence <= shortest_absence_ms) return;

    const double period = L_prestige::value(PearlUpgrade::worker_speed);
    // Only whole digs count: 25 seconds at 3000 ms a dig make 8.
    const double digs = std::floor(absence / period);
    const int pickaxe = worker.kirka_level;

    const double meteorites =
        with_meteorite_bonuses(digs * Kirka::meteorit_veroyatnost[pickaxe] * meteorites_per_percent);
    platform::add_saturated(L_new_gem_idle::total_meteor, meteorites);
    platform::add_saturated(L_planet::meteor, meteorites);

    for (int kind = Kirka::first_kind(pickaxe); kind <= Kirka::last_kind(pickaxe); ++kind) {
        const double gems = gems_in_digs(digs, pickaxe, kind);
        platform::add_saturated(L_new_gem_idle::new_gem[kind], gems);
        platform::add_saturated(worker.gem[kind], gems);
    }
    // The new stamp lies at now or less than a period ahead, so the dig loop does not work off the
    // same absence again. It must come last, as the absence is measured from the old stamp.
    worker.last_timer = L_scr_2::rebased_stamp(worker.last_timer, period);
}

}  // namespace

void L_new_gem_idle::inti() {
    new_gem = {};
}

void L_new_gem_idle::check() {
    const double absence = Main_state::now_date_time - main_param::now_time;
    if (absence <= shortest_absence_ms) return;
    delta_time = absence;
    calculate();
    ScreenPort::current().lay_out_away_time();
}

void L_new_gem_idle::calculate() {
    // The workers' finds are added onto these sums, so both are cleared before the first worker is
    // credited.
    inti();
    total_meteor = 0;
    L_mine_update::credit_licences();
    for (auto& worker : L_scr_2::hired()) credit_missed_digs(worker);

    // Meteorites, licences and factory money alone do not open the screen.
    visible_it = 0;
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        if (new_gem[kind] > 0) {
            show_res::reveal(kind);
            visible_it = 1;
        }
    }
    calculate_factory();
}

void L_new_gem_idle::calculate_factory() {
    // Zeroed first, so that the figure read after `ef` covers this call and not earlier earnings.
    Factory_logick::total_earn_in_this_tic = 0;
    Factory_logick::ef();
    factory_money = Factory_logick::total_earn_in_this_tic;
}
