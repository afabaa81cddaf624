/*
 * Turns lifetime earnings into pearls, sells upgrades for them, and ends one run to begin the
 * next. `calculate_prestige` goes from earnings to pearls, while `calc_need_many` goes the other
 * way and estimates the earnings that a number of pearls takes. `reset_and_get_prestige` credits
 * the count last made, raised by way of that estimate when the Saturn amulet has a level. It then
 * clears the run before `start_run` sets the start money, pickaxe and workers, since clearing
 * afterwards would wipe them.
 */
#include "Logic/L_prestige.h"

#include <algorithm>
#include <cmath>

#include "Logic/L_new_gem_idle.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/L_scr_4.h"
#include "Logic/ScreenPort.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "Logic/show_res.h"
#include "platform/numbers.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace {

using Estimate = scr_menu_restart_sprite_state;

double squared(double value) {
    return value * value;
}

double estimate_log(double argument) {
    return L_prestige::log_b(Estimate::estimate_log_base, argument);
}

/// The pearls in hand that a reset offers. The Saturn amulet raises the gain by way of the estimate, which
/// falls just short of a whole number and so can lose a pearl.
double pearls_of_reset() {
    // Copied now, because `calc_need_many` recounts `total_count_prestige` on its way.
    const double plain = L_prestige::total_count_prestige;
    if (L_planet::level(Amulet::saturn) <= 0) return plain;

    const double gain = plain - L_prestige::now_count_prestige2;
    const double spent = L_prestige::spend_count_prestige;
    // The amulet acts on the gain and not on the pearls already in hand: with 100 in hand, 300
    // offered and an effect of 10 percent, 320 are sought.
    const double sought = plain + gain * L_planet::effect(Amulet::saturn) / 100;
    Estimate::calc_need_many(sought + spent);
    // The estimate is lost where its earnings would pass the largest amount; what it approximates stands in.
    if (Estimate::itog >= platform::largest_amount) return platform::saturated(sought);
    // Solves the formula of `calc_need_many` for the pearls. That formula includes the pearls ever
    // spent, so they were added for the call and come off again here.
    return std::floor((std::sqrt(Estimate::itog) - 2) / estimate_log(Estimate::itog)) - spent;
}

void clear_run() {
    ScreenPort& screens = ScreenPort::current();
    L_scr_1::init();
    L_scr_2::init();
    screens.reset_workers_list();

    L_scr_3::init();
    show_res::init();
    main_param::init();
    scr2_sprite_state::no_worker = 0;
    scr2_sprite_state::bonus_worker = 0;
    scr2_sprite_state::hire_price = scr2_sprite_state::first_hire_price;
    screens.scroll_lists_to_top();

    L_scr_4::init();
    screens.reset_cards();
}

void start_run() {
    // The table comes first, since the start money is read from it.
    L_card_p::init();
    main_param::total_many = L_prestige::value(PearlUpgrade::start_money);
    main_param::my_kirka = L_prestige::start_kirka;
    scr2_sprite_state::free_worker = L_prestige::free_worker;
    // The dig loop runs over the first `open_people` records, so the free workers dig without
    // being hired.
    L_scr_2::open_people = L_prestige::free_worker;
    L_new_gem_idle::visible_it = 0;
    ScreenPort::current().show_new_run();
}

}  // namespace

int& L_prestige::level_field(PearlUpgrade upgrade) {
    // The order must follow `PearlUpgrade`, whose numbers start at 1. The second field holds the
    // pickaxe, which is one above the level.
    static constexpr int* fields[pearl_upgrade_count] = {
        &start_many,  &start_kirka,     &free_worker,      &speed_work,   &sale_kirk,
        &bonus_click, &crit_bonus_find, &crit_bonus_count, &bonus_meteor, &bonus_factory};
    return *fields[static_cast<int>(upgrade) - 1];
}

int L_prestige::level(PearlUpgrade upgrade) {
    return upgrade == PearlUpgrade::start_pickaxe ? start_kirka - 1 : level_field(upgrade);
}

double L_prestige::value(PearlUpgrade upgrade) {
    return L_card_p::at(upgrade, level(upgrade)).value;
}

void L_prestige::buy(PearlUpgrade upgrade) {
    static constexpr const char* captions[pearl_upgrade_count] = {
        "start_many",  "start_kirka", "free_worker", "speed_work",   "sale_kirk",
        "bonus_click", "crit_find",   "crit_count",  "bonus_meteor", "bonus_factory"};
    if (!can_buy(upgrade)) return;
    // Paid before the level rises, because `price` looks at the level after the current one.
    spend(price(upgrade));
    const double raised = ++level_field(upgrade);
    if (upgrade == PearlUpgrade::start_pickaxe)
        main_param::my_kirka = std::max(main_param::my_kirka, start_kirka);
    Main_state::log_event("Prestige",
                          {{"caption", captions[static_cast<int>(upgrade) - 1]}, {"nomer", raised}});
}

void L_prestige::calculate_prestige() {
    one_restart = 2;
    total_count_prestige = 0;
    double& earned = main_param::total_earned_many;
    const double earned_units = earned > 0 ? earned / earnings_unit : 0;
    // Spent pearls count by their square, so spending does not simply lower the root. Earnings of
    // 1e10 with 30 pearls spent give 10,000 + 900, a root of 104.4, and 102 - 30 = 72 pearls.
    const double merit = earned_units + squared(spend_count_prestige);
    if (merit <= 10) return;

    // Where the square of the pearls spent overflows, the same root is had without it.
    const double root =
        std::isinf(merit) ? std::hypot(std::sqrt(earned_units), spend_count_prestige) : std::sqrt(merit);
    double pearls = std::floor(root - 2) - spend_count_prestige;
    if (pearls < now_count_prestige2) {
        earned = std::max(
            earned, platform::saturated(squared(now_count_prestige2 + spend_count_prestige) * earnings_unit));
        pearls = now_count_prestige2;
    }
    // Pearls in hand can be negative after bonus pearls have helped to pay, hence the floor at
    // zero.
    total_count_prestige = platform::saturated(std::max(pearls, 0.0));
}

double L_prestige::log_b(double base, double argument) {
    // The fallback of 1 avoids a division by zero for base 1 and leaves a product with the
    // logarithm unchanged.
    return base > 0 && base != 1 && argument > 0 ? std::log(argument) / std::log(base) : 1;
}

void L_prestige::reset_and_get_prestige() {
    one_restart = one_restart > 0 ? 2 : 1;
    const double pearls = pearls_of_reset();
    // A lower offer is ignored, so a reset takes no pearls away.
    if (pearls > now_count_prestige2) now_count_prestige2 = pearls;
    main_param::click_prestig = 1;
    clear_run();
    start_run();
    Main_state::show_adver(AdvertType::interstitial);
}

void scr_menu_restart_sprite_state::calc_need_many(double n) {
    constexpr int refinements = 11;
    L_prestige::calculate_prestige();
    // `n` counts spent pearls too. With 0 the target is one pearl more than a reset now offers.
    const double pearls =
        n != 0 ? n : L_prestige::total_count_prestige + 1 + L_prestige::spend_count_prestige;
    itog = platform::saturated(squared(pearls + 2));
    for (int i = 0; i < refinements; ++i)
        itog = platform::saturated(squared(pearls * estimate_log(itog) + 2));
}
