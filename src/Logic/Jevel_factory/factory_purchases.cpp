/*
 * Sells workshops, workshop levels, staff and effectiveness upgrades, and writes the results
 * straight into `Factory_logick`. A purchase works out its price from the present counters, passes
 * through `pay`, and changes a counter or a finish time only if that reports `bought`. Opening a
 * workshop is the exception, as it is paid in essences and skips `pay`. A timed level takes two
 * calls: one pays and sets the finish time, and a later one grants the level.
 */
#include "Logic/Jevel_factory/factory_purchases.h"

#include <cassert>
#include <cmath>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/L_prestige.h"
#include "Logic/planet/L_essenc.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace factory_purchases {
namespace {

using Factory = Factory_logick;

constexpr double essences_for_workshop = 10;
constexpr double timed_level_ms = 2 * ms_per_hour;
constexpr double first_staff_cap = 100;
constexpr int group_size = 10;

/// A price that is multiplied by `growth` with each step, and that one kind of level bonus divides.
struct Tariff {
    double first;
    double growth;
    FactoryBonus discount;

    double price(double steps) const {
        // Ten normal workers are one step, so the next group costs 1000 * 10 = 10000; one common
        // `cheaper_hires` bonus divides that by 5 to 2000.
        return first * std::pow(growth, steps) / Factory::bonus_divisor(discount);
    }
};

constexpr Tariff timed_level{1000, 15, FactoryBonus::cheaper_workshop_levels};
constexpr Tariff instant_level{100, 10, FactoryBonus::cheaper_workshop_levels};
constexpr Tariff normal_workers{1000, 10, FactoryBonus::cheaper_hires};
constexpr Tariff professionals{500, 8, FactoryBonus::cheaper_hires};
constexpr std::array<Tariff, Factory::effect_upgrade_count> effect_tariffs{{
    {1000, 20, FactoryBonus::cheaper_effectiveness},
    {1000, 10, FactoryBonus::cheaper_effectiveness},
    {100, 5, FactoryBonus::cheaper_effectiveness},
}};

enum class Payment { money, pearls, pearls_and_advert };

constexpr std::array effect_payments{Payment::money, Payment::pearls, Payment::pearls_and_advert};

Outcome pay(Payment payment, double price) {
    if (payment == Payment::money) return main_param::pay(price) ? Outcome::bought : Outcome::lacks_money;
    // Written as a negation so that a price that is not a number is refused too.
    if (!(L_prestige::now_count_prestige2 >= price)) return Outcome::lacks_pearls;
    // The advert comes after the balance check and before the spending, so if it does not start,
    // no pearls are lost.
    if (payment == Payment::pearls_and_advert && !Main_state::start_rewarded_advert())
        return Outcome::no_advert;
    L_prestige::spend(price);
    return Outcome::bought;
}

/// Adds `gain` to `counter` if the price can be paid.
Receipt buy(Payment payment, double price, int& counter, int gain = 1) {
    const Outcome outcome = pay(payment, price);
    if (outcome == Outcome::bought) counter += gain;
    return {outcome, price};
}

Receipt hire(Payment payment, double price, int& staff) {
    // Checked before `pay`, so a full factory costs the player neither pearls nor an advert.
    if (Factory::staff_count() >= staff_cap()) return {Outcome::staff_is_full, price};
    return buy(payment, price, staff, group_size);
}

}  // namespace

Receipt open_next_workshop() {
    // The caller must make sure that a workshop is left, since the next line indexes by its
    // number.
    assert(Factory::open_tseh < workshop_count);
    // Bound while `open_tseh` is still the old count, so it refers to the essence numbered like
    // the workshop about to open.
    double& essences = L_essenc::essenc_array[Factory::open_tseh + 1].count;
    if (essences < essences_for_workshop) return {Outcome::lacks_essences, essences_for_workshop};
    essences -= essences_for_workshop;
    ++Factory::open_tseh;
    return {Outcome::bought, essences_for_workshop};
}

double timed_level_price(int workshop) {
    return timed_level.price(Factory::level_of_tseh_array[workshop]);
}

double instant_level_price(int workshop) {
    return instant_level.price(Factory::level_of_tseh_array[workshop]);
}

Receipt start_timed_level(int workshop) {
    const double price = timed_level_price(workshop);
    const Outcome outcome = pay(Payment::pearls, price);
    if (outcome == Outcome::bought) {
        // The level itself stays as it is until `finish_timed_level` finds this time reached.
        Factory::time_finish_tseh_array[workshop] = Main_state::now_date_time + timed_level_ms;
    }
    return {outcome, price};
}

Receipt buy_instant_level(int workshop) {
    return buy(Payment::pearls_and_advert, instant_level_price(workshop),
               Factory::level_of_tseh_array[workshop]);
}

// Can be called repeatedly: 0 means that no upgrade runs, and clearing the time keeps a later call
// from granting the same level again.
void finish_timed_level(int workshop) {
    double& finish = Factory::time_finish_tseh_array[workshop];
    if (finish == 0 || Main_state::now_date_time < finish) return;
    ++Factory::level_of_tseh_array[workshop];
    finish = 0;
}

double staff_cap() {
    // One common `worker_cap` bonus is worth 30, which lifts the cap from 100 to 130.
    return first_staff_cap + Factory::bonus_total(FactoryBonus::worker_cap);
}

double normal_workers_price() {
    // The division is done in doubles, so a count between full groups gives a fractional step: 15
    // workers are 1.5 steps.
    return normal_workers.price(static_cast<double>(Factory::count_of_normal_worker) / group_size);
}

double professionals_price() {
    return professionals.price(static_cast<double>(Factory::count_of_prof_worker) / group_size);
}

Receipt hire_normal_workers() {
    return hire(Payment::pearls, normal_workers_price(), Factory::count_of_normal_worker);
}

Receipt hire_professionals() {
    return hire(Payment::pearls_and_advert, professionals_price(), Factory::count_of_prof_worker);
}

double effect_price(EffectUpgrade upgrade) {
    const int number = static_cast<int>(upgrade);
    // Upgrades are numbered from 1 and the tariffs from 0. `courses` at level 2 costs 1000 * 10 *
    // 10 = 100000 before discounts.
    return effect_tariffs[number - 1].price(Factory::level_of_effect_array[number]);
}

Receipt buy_effect(EffectUpgrade upgrade) {
    const int number = static_cast<int>(upgrade);
    return buy(effect_payments[number - 1], effect_price(upgrade), Factory::level_of_effect_array[number]);
}

}  // namespace factory_purchases
