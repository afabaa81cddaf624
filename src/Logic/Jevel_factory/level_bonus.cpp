/*
 * Keeps one offer of three cards with a shared rarity, and books the chosen card in the factory's
 * bonus arrays. The offer must be prepared before `take`, which uses the rarity as an array index.
 */
#include "Logic/Jevel_factory/level_bonus.h"

#include <algorithm>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/screen_state.h"
#include "platform/chance_and_time.h"

namespace level_bonus {
namespace {

using Factory = Factory_logick;
using Offer = Jevel_facory_upgrades_state;

enum Rarity { common, rare, epic };

constexpr double rare_above = 75;
constexpr double epic_above = 95;

constexpr std::array kinds{&Offer::bonus_1, &Offer::bonus_2, &Offer::bonus_3};
constexpr std::array taken_by_rarity{&Factory::levels_facory_array_1, &Factory::levels_facory_array_2,
                                     &Factory::levels_facory_array_3};

Rarity draw_rarity() {
    const double roll = 100 * platform::random_unit();
    // Epic is tested first because such a roll also passes the rare limit: 96 is epic, 80 is rare,
    // and exactly 75 stays common.
    if (roll > epic_above) return epic;
    return roll > rare_above ? rare : common;
}

}  // namespace

bool is_due() {
    return Factory::level_of_factory_save < Factory::level_of_factory;
}

// Whatever a damaged save holds in place of a rarity or a kind counts as not drawn.
void prepare_offer() {
    if (Offer::color < common || Offer::color > epic) Offer::color = draw_rarity();
    if (std::ranges::all_of(kinds,
                            [](const int* kind) { return *kind >= 1 && *kind <= factory_bonus_count; }))
        return;
    // One invalid kind redraws all three. The draws are independent, so cards may repeat a kind.
    for (int* kind : kinds) *kind = 1 + platform::random_below(factory_bonus_count);
}

int kind_of_card(int card) {
    return *kinds[card - 1];
}

int get_count(int rarity, int kind) {
    // An epic `speed` card shows 10 * (1 + 2) = 30.
    return Factory::levels_step_array[kind] * (1 + rarity);
}

void take(int card) {
    Factory::PerBonus& taken = *taken_by_rarity[Offer::color];
    ++taken[kind_of_card(card)];
    ++Factory::level_of_factory_save;
    Offer::color = Offer::no_offer;
    // Zero is outside the valid kinds, so the next `prepare_offer` has to draw again.
    for (int* kind : kinds) *kind = 0;
}

}  // namespace level_bonus
