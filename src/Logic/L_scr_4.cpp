/*
 * Runs the gem market. A tick more than three seconds after the last one recomputes the mean
 * prices from the base prices and the player's bonuses, moves the current prices by a random step,
 * and then auto-sells if a switch is on. Manual and automatic sales share one path, which empties
 * the bags and the hand-mined stock at the current price. Prices must be put at their means before
 * the first tick: a new price is the old one multiplied, so a price of 0 would stay 0.
 */
#include "Logic/L_scr_4.h"

#include <cmath>

#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/ScreenPort.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "Logic/total_res.h"
#include "platform/chance_and_time.h"
#include "platform/numbers.h"
#include "shell/main_param.h"

// clang-format off
constexpr PerGemKind<double> L_scr_4::array_price_all_gem_midl_const = {
    0,
    100,     200,     2000,    20000,   100000,  500000,  2e6,     1.5e7,   6e7,     // 1 to 9
    2.7e8,   1.2e9,   1e10,    6e10,    2.8e11,  1.8e12,  1.2e13,  9.5e13,  8.5e14,  // 10 to 18
    6e15,    4e16,    2.5e17,  1e18,    6e18,    2e19,    8e19,    1.5e20,  5.5e20,  // 19 to 27
    2.5e21,  5e21,    1e22,    2.5e22,  1.05e23, 5e23,    2.5e24,  1.35e25, 8e25,    // 28 to 36
    2e26,    5e26,    1.5e27,  7.5e27,  2.5e28,  1.5e29,  5e29,    1.5e30,  6e30,    // 37 to 45
    2e31,    7e31,    3e32,    1e33,    4.5e33,  2e34,    8e34,    2.5e35,  1.2e36,  // 46 to 54
};
// clang-format on

namespace {

constexpr double tick_ms = 3000;
constexpr double auto_sell_label_ms = 1000;

double mean_price(int kind) {
    // Venus gives a percentage per unit of balance: an effect of 10 with a balance of 5 makes 1 +
    // 0.1 * 5 = 1.5, so a base of 100 becomes 150 before the Mercury factor.
    return platform::saturated(L_scr_4::array_price_all_gem_midl_const[kind] *
                               (1 + L_planet::effect(Amulet::venus) / 100 * L_prestige::balance()) *
                               L_planet::factor(Amulet::mercury));
}

/// One draw, from `lowest` to 0.3 above it.
double drift_factor(double lowest) {
    return lowest + 0.3 * platform::random_unit();
}

/// A random step that leans towards the mean, and a further push when the price has strayed far.
double drifted(double price, double mean) {
    // Below the mean the factor is 0.88 to 1.18, otherwise 0.82 to 1.12, so the average step is 3%
    // towards the mean. With a mean of 100, a price of 250 falls to 205 at least or rises to 280
    // at most, and being still above 200 is then cut by a further 0.5 to 0.8.
    price *= drift_factor(price < mean ? 0.88 : 0.82);
    if (2 * price < mean) price *= drift_factor(1);
    if (0.5 * price > mean) price *= drift_factor(0.5);
    return price;
}

enum class SellAt { good_price, any_price };

void auto_sell(SellAt rule) {
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        const bool good_price =
            L_scr_4::array_price_all_gem_now[kind] > L_scr_4::array_price_all_gem_midl[kind];
        if ((good_price || rule == SellAt::any_price) && total_res::gem_array[kind] > 0) {
            L_scr_4::sell(kind);
            ScreenPort::current().show_auto_sale(kind);
        }
    }
}

/// Empties a stock and returns what it fetched, which is nothing for a broken count or price.
double sell_off(double& stock, double price) {
    // Both comparisons are false for NaN, so a broken value earns 0 instead of spreading into the
    // player's money; the stock is emptied all the same.
    const double money = stock > 0 && price >= 0 ? stock * price : 0;
    stock = 0;
    main_param::earn(money);
    return money;
}

}  // namespace

void L_scr_4::init() {
    init_after_load();
}

void L_scr_4::init_after_load() {
    // The NaN repair comes before the means, which are computed from the prestige balance.
    if (std::isnan(L_prestige::now_count_prestige2)) L_prestige::now_count_prestige2 = 0;
    if (std::isnan(L_prestige::bonus_count_prestige)) L_prestige::bonus_count_prestige = 0;
    for (int kind = 1; kind <= gem_kind_count; ++kind) array_price_all_gem_midl[kind] = mean_price(kind);
    array_price_all_gem_now = array_price_all_gem_midl;
}

void L_scr_4::enterframe() {
    const double run_time = platform::since_start_ms();
    // A stamp ahead of the run time would hold back ticks until the clock caught up with it.
    if (now_timer > run_time) now_timer = 0;
    if (run_time - now_timer > auto_sell_label_ms) ScreenPort::current().hide_auto_sell_labels();
    if (run_time - now_timer <= tick_ms) return;

    // The stamp takes the present time, not the old stamp plus a period, so a long pause brings
    // one tick and not a burst.
    now_timer = run_time;
    new_price();
    if (scr4_sprite_state::auto_sell_best_prise == 1) auto_sell(SellAt::good_price);
    if (scr4_sprite_state::auto_sell_any_prise == 1) auto_sell(SellAt::any_price);
    ScreenPort::current().refresh_offers();
}

void L_scr_4::sell(int kind) {
    const double price = array_price_all_gem_now[kind];
    for (auto& worker : L_scr_2::hired())
        platform::add_saturated(worker.get_many, sell_off(worker.gem[kind], price));
    sell_off(L_scr_1::res[kind], price);
}

void L_scr_4::new_price() {
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        array_price_all_gem_midl[kind] = mean_price(kind);
        array_price_all_gem_now[kind] =
            platform::saturated(drifted(array_price_all_gem_now[kind], array_price_all_gem_midl[kind]));
    }
}
