#pragma once

/// What the factory sells. Prices keep their fractions, and only the pearls in hand pay: bonus pearls do not
/// count here. A refused purchase changes nothing, and an advert is asked for only once the price can be
/// paid.
namespace factory_purchases {

enum class Outcome { bought, lacks_pearls, lacks_money, lacks_essences, staff_is_full, no_advert };

/// How a purchase went, and what it cost or would have cost.
struct Receipt {
    Outcome outcome;
    double price = 0;
};

/// Opens the next workshop for ten essences of its kind. One must be left to open.
Receipt open_next_workshop();

/// Pearls for a workshop's next level in two hours.
double timed_level_price(int workshop);
/// Pearls for its next level at once, with an advert.
double instant_level_price(int workshop);
Receipt start_timed_level(int workshop);
Receipt buy_instant_level(int workshop);
/// Gives the workshop its level if a timed upgrade has run its time.
void finish_timed_level(int workshop);

/// The most people that the factory may employ.
double staff_cap();
/// Pearls for ten normal workers.
double normal_workers_price();
/// Pearls for ten professionals, with an advert.
double professionals_price();
Receipt hire_normal_workers();
Receipt hire_professionals();

/// The ways to raise the staff's effectiveness: for money, for pearls, and for pearls with an advert.
enum class EffectUpgrade { workplaces = 1, courses, potion };

double effect_price(EffectUpgrade upgrade);
Receipt buy_effect(EffectUpgrade upgrade);

}  // namespace factory_purchases
