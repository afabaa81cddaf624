/*
 * Sells the mine upgrades for money and licences, and hands out licences as time passes. `buy`
 * takes both payments, raises the level and calls `calculate`, which renews the cached percent
 * that `factor` applies to finds. The percent follows the levels only once `calculate` has run.
 */
#include "Logic/L_mine_update.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/numbers.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace {

constexpr double most_licences_at_once = 5;
constexpr int levels_per_extra_licence = 10;

}  // namespace

void L_mine_update::init() {
    mine_updates_levels_array = {};
}

void L_mine_update::calculate() {
    const double levels =
        std::accumulate(mine_updates_levels_array.begin(), mine_updates_levels_array.end(), 0.0);
    count_levels = platform::to_int(levels);
    // Ten levels give about 4.7 + 100 = 104.7 percent, so `factor` is about 2.05.
    temp_percents = (std::pow(1.069, levels) - 1) * 5 + 10 * levels;
}

void L_mine_update::credit_licences() {
    const double now = Main_state::now_date_time;
    const double due =
        std::min(std::floor((now - time_last_paper) / licence_period_ms), most_licences_at_once);
    if (due < 1) return;
    papers_now = platform::to_int(papers_now + due);
    // The stamp moves by whole periods, so a started one is kept: after 30 hours two licences are
    // paid and 6 hours still count. At the cap of five the rest is dropped.
    time_last_paper = due == most_licences_at_once ? now : time_last_paper + due * licence_period_ms;
}

double L_mine_update::time_to_licence_ms() {
    return time_last_paper - Main_state::now_date_time + licence_period_ms;
}

void L_mine_update::correct_licence_clock() {
    time_last_paper = std::min(time_last_paper, Main_state::now_date_time);
}

double L_mine_update::get_number_price(int upgrade) {
    const double level = mine_updates_levels_array[upgrade];
    // The first level of upgrade 1 costs 100 * 1.5^3 * 100,000 = 33.75 million; a further level
    // costs 1.5^8, or about 25.6, times as much.
    return 100 * std::pow(1.5, 8 * level + upgrade + 2) * std::pow(100'000, upgrade);
}

int L_mine_update::price_licens(int upgrade) {
    return mine_updates_levels_array[upgrade] / levels_per_extra_licence + 1;
}

bool L_mine_update::can_buy(int upgrade) {
    return has_licences_for(upgrade) && main_param::total_many >= get_number_price(upgrade);
}

void L_mine_update::buy(int upgrade) {
    // Licences are checked before `pay`, so that no money is taken when they are short.
    if (!has_licences_for(upgrade) || !main_param::pay(get_number_price(upgrade))) return;
    papers_now -= price_licens(upgrade);
    ++mine_updates_levels_array[upgrade];
    calculate();
}
