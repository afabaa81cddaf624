#include "Logic/L_bonus.h"

#include <algorithm>
#include <cmath>

#include "Logic/Kirka.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/L_scr_4.h"
#include "Logic/show_res.h"
#include "platform/chance_and_time.h"
#include "platform/numbers.h"

namespace {

constexpr double shortest_period_ms = 100;

/// What `digs` digs of every worker yield, each share spread between a half and one and a half times.
PerGemKind<double> spread_yield(double digs) {
    PerGemKind<double> gems{};
    for (const auto& worker : L_scr_2::hired()) {
        for (int kind = 1; kind <= gem_kind_count; ++kind) {
            const double spread = platform::random_unit() + 0.5;
            const double share = Kirka::chance(worker.kirka_level, kind) / 100;
            gems[kind] += platform::round_half_up(digs * share * L_scr_3::gems_per_find(kind) * spread *
                                                  L_mine_update::factor());
        }
    }
    return gems;
}

}  // namespace

void L_bonus::calculate_gem(double hour) {
    const double period = std::max(L_prestige::value(PearlUpgrade::worker_speed), shortest_period_ms);
    const PerGemKind<double> gems = spread_yield(hour * ms_per_hour / period);

    const auto& base_price = L_scr_4::array_price_all_gem_midl_const;
    double worth = 0;
    for (int kind = 1; kind <= gem_kind_count; ++kind) worth += gems[kind] * base_price[kind];

    // Until a second kind is revealed the last bundle's kind stays, even one from before a reset.
    if (const int highest = show_res::highest_revealed(); highest > 1) show_r = highest;
    count_gem = platform::saturated(std::abs(platform::round_half_up(worth / base_price[show_r])) + 1);
}
