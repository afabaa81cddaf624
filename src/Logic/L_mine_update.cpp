#include "Logic/L_mine_update.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/numbers.h"
#include "shell/Main_state.h"

namespace {

constexpr double most_licences_at_once = 5;

}  // namespace

void L_mine_update::init() {
    mine_updates_levels_array = {};
}

void L_mine_update::calculate() {
    const double levels =
        std::accumulate(mine_updates_levels_array.begin(), mine_updates_levels_array.end(), 0.0);
    count_levels = platform::to_int(levels);
    temp_percents = (std::pow(1.069, levels) - 1) * 5 + 10 * levels;
}

void L_mine_update::credit_licences() {
    const double now = Main_state::now_date_time;
    const double due =
        std::min(std::floor((now - time_last_paper) / licence_period_ms), most_licences_at_once);
    if (due < 1) return;
    papers_now = platform::to_int(papers_now + due);
    time_last_paper = due == most_licences_at_once ? now : time_last_paper + due * licence_period_ms;
}
