/*
 * Draws and credits gifts, and keeps the two clocks that make them due. Drawing only works out a
 * kind and an amount; the player's stocks change when the gift is credited. Each clock is one
 * saved time stamp compared with the current date: the free gift restarts its wait when used,
 * while advert gifts accrue and are used up one period at a time.
 */
#include "Logic/gifts.h"

#include <algorithm>
#include <cmath>

#include "Logic/L_bonus.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/planet/L_essenc.h"
#include "platform/chance_and_time.h"
#include "platform/numbers.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace {

constexpr double gem_gift_hours = 3;
/// A pearl gift is what lifetime earnings this much higher would add.
constexpr double pearl_gift_earnings_factor = 1.03;
constexpr double fewest_pearls = 10;
constexpr double share_of_essences_held = 0.1;

Gift gem_gift() {
    // Leaves its result in `show_r` and `count_gem`, so it must run before they are read.
    L_bonus::calculate_gem(gem_gift_hours);
    return {Gift::Kind::gems, L_bonus::show_r, L_bonus::count_gem};
}

Gift pearl_gift() {
    const double earned = main_param::total_earned_many / L_prestige::earnings_unit;
    // With nothing spent and earnings of 1e8 units, the roots are 10148.8 and 10000, which gives
    // 10146 - 9998 = 148 pearls. Small earnings get the minimum of 10.
    const double pearls = std::floor(std::sqrt(pearl_gift_earnings_factor * earned) - 2) -
                          L_prestige::spend_count_prestige - std::floor(std::sqrt(earned) - 2);
    return {.kind = Gift::Kind::pearls, .amount = std::max(fewest_pearls, pearls)};
}

/// Of a kind below the best one discovered, and the more of it the further below.
Gift essence_gift() {
    int best = essence_kind_count;
    while (best > 1 && L_essenc::essenc_array[best].open != 1) --best;
    // A draw of 0 is turned into 1, so kind 1 comes up twice as often as the others, and is the
    // only choice when `best` is 1.
    const int kind = std::max(platform::random_below(best), 1);
    const double held = L_essenc::essenc_array[kind].count;
    // With 40 held, a best kind of 5 and a drawn kind of 3, this is 4 + 1 + 2^3 = 13.
    return {Gift::Kind::essences, kind,
            std::floor(share_of_essences_held * held + 1 + std::pow(2, best - kind + 1))};
}

/// Raises the lifetime earnings to match, so that the next reset brings as many new pearls as it would have.
void credit_pearls(double pearls) {
    L_prestige::calculate_prestige();
    platform::add_saturated(L_prestige::total_count_prestige, pearls);
    platform::add_saturated(L_prestige::now_count_prestige2, pearls);
    // Inverts the pearl formula: 8 pearls in total and none spent need a root of 10, which is 100
    // units of earnings. The maximum below keeps the earnings from ever being lowered.
    const double root = L_prestige::total_count_prestige + 2 + L_prestige::spend_count_prestige;
    main_param::total_earned_many =
        std::max(main_param::total_earned_many, platform::saturated(root * root * L_prestige::earnings_unit));
}

double advert_time_accrued_ms() {
    return Main_state::now_date_time - main_param::prize_time_game_ad;
}

}  // namespace

Gift Gift::draw() {
    static constexpr std::array draws{gem_gift, pearl_gift, essence_gift};
    // Essences stand last in the array, so a bound of 2 leaves them out.
    return draws[platform::random_below(L_essenc::open_es_scr == 1 ? 3 : 2)]();
}

void Gift::credit() const {
    switch (kind) {
        case Kind::gems:
            platform::add_saturated(L_scr_1::res[nomer], amount);
            break;
        case Kind::pearls:
            credit_pearls(amount);
            break;
        case Kind::essences:
            platform::add_saturated(L_essenc::essenc_array[nomer].count, amount);
            break;
    }
}

bool free_gift::is_due() {
    return time_left_ms() < 0;
}

double free_gift::time_left_ms() {
    return main_param::prize_time_game - Main_state::now_date_time + period_ms;
}

void free_gift::use() {
    // Time waited beyond the period is lost, so free gifts do not pile up.
    main_param::prize_time_game = Main_state::now_date_time;
}

void free_gift::correct_clock() {
    main_param::prize_time_game = std::min(main_param::prize_time_game, Main_state::now_date_time);
}

bool advert_gift::is_due() {
    return advert_time_accrued_ms() > period_ms;
}

int advert_gift::stored() {
    return platform::to_int(advert_time_accrued_ms() / period_ms);
}

double advert_gift::time_left_ms() {
    // After 5 hours, 2 gifts are stored and the next is 1 hour away.
    return period_ms - std::fmod(advert_time_accrued_ms(), period_ms);
}

void advert_gift::use() {
    // Moving the stamp by one period spends one gift and keeps the rest: 5 hours accrued become 3.
    main_param::prize_time_game_ad += period_ms;
}

void advert_gift::correct_clock() {
    const double now = Main_state::now_date_time;
    main_param::prize_time_game_ad =
        std::clamp(main_param::prize_time_game_ad, now - most_stored * period_ms, now);
}
