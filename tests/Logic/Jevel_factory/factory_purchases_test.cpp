/*
 * Checks what factory upgrades cost, when a purchase goes through and how bonus offers are drawn.
 * The tests write the static state of the factory, the pearls and the offer, call the purchase or
 * bonus functions, then read the same statics back. Rolls and adverts are scripted through the
 * host, so exact outcomes can be demanded.
 */
#include "Logic/Jevel_factory/factory_purchases.h"

#include <gmock/gmock.h>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Jevel_factory/level_bonus.h"
#include "Logic/L_prestige.h"
#include "Logic/screen_state.h"
#include "support/rules_fixture.h"

namespace {

using namespace factory_purchases;
using Factory = Factory_logick;
using Offer = Jevel_facory_upgrades_state;
using FactoryPurchases = RulesTest;

TEST_F(FactoryPurchases, PricesGrowWithEachStepAndFallWithTheirOwnBonus) {
    Factory::level_of_tseh_array[3] = 2;
    Factory::count_of_normal_worker = 30;
    Factory::count_of_prof_worker = 20;
    Factory::level_of_effect_array = {0, 1, 2, 3};
    Factory::levels_facory_array_1 = {0, 1, 0, 0, 0, 2, 0, 0};
    Factory::levels_facory_array_2 = {0, 0, 0, 0, 0, 0, 0, 1};
    Factory::levels_facory_array_3 = {0, 1, 0, 0, 1, 1, 0, 0};
    EXPECT_EQ(timed_level_price(3), 225'000 / 3000.0);
    EXPECT_EQ(instant_level_price(3), 10'000 / 3000.0);
    EXPECT_EQ(normal_workers_price(), 100'000);
    EXPECT_EQ(professionals_price(), 3200);
    EXPECT_EQ(effect_price(EffectUpgrade::workplaces), 20'000 / 15.0);
    EXPECT_EQ(effect_price(EffectUpgrade::courses), 100'000 / 15.0);
    EXPECT_EQ(effect_price(EffectUpgrade::potion), 12'500 / 15.0);
    EXPECT_EQ(staff_cap(), 220);
}

TEST_F(FactoryPurchases, OnlyPearlsInHandPayAndOnlyOnceTheAdvertHasStarted) {
    using Mode = platform::ScriptedAdverts::Mode;
    const struct {
        Receipt (*buy)();
        double price;
        // A reference, so the checks read the live level or head count and not its value when the
        // table was built.
        const int& counter;
    } offers[] = {
        {[] { return buy_instant_level(1); }, 100, Factory::level_of_tseh_array[1]},
        {hire_professionals, 500, Factory::count_of_prof_worker},
        {[] { return buy_effect(EffectUpgrade::potion); }, 100, Factory::level_of_effect_array[3]},
    };
    // Bonus pearls far above the prices must not help: half a pearl too few in hand is still
    // refused.
    L_prestige::bonus_count_prestige = 1e6;
    for (const auto& offer : offers) {
        host.adverts.mode = Mode::none;
        L_prestige::now_count_prestige2 = offer.price - 0.5;
        host.take_events();
        EXPECT_EQ(offer.buy().outcome, Outcome::lacks_pearls);
        EXPECT_THAT(host.take_events(), testing::IsEmpty());

        L_prestige::now_count_prestige2 = offer.price;
        // A missing advert costs nothing: the same pearls pay for the purchase below, which leaves
        // exactly 0.
        EXPECT_EQ(offer.buy().outcome, Outcome::no_advert);
        EXPECT_EQ(offer.counter, 0);

        host.adverts.mode = Mode::ready;
        EXPECT_EQ(offer.buy().outcome, Outcome::bought);
        EXPECT_GT(offer.counter, 0);
        EXPECT_EQ(L_prestige::now_count_prestige2, 0);
    }
    EXPECT_EQ(L_prestige::spend_count_prestige, 700);
}

TEST_F(FactoryPurchases, TheRollDecidesTheRarityThatABonusIsCountedUnder) {
    for (const double roll : {0.75, 0.751, 0.95, 0.951}) {
        // The first value picks the rarity, the next three the bonuses. With eight slots, 0.999 x
        // 8 = 7.992 gives slot 7, the third bonus, which take(3) claims.
        host.random.queued = {roll, 0, 0.5, 0.999};
        level_bonus::prepare_offer();
        level_bonus::take(3);
    }
    // Both upper bounds are inclusive: 0.75 is still the first rarity, 0.751 and 0.95 the second,
    // 0.951 the third.
    EXPECT_EQ(Factory::levels_facory_array_1[7], 1);
    EXPECT_EQ(Factory::levels_facory_array_2[7], 2);
    EXPECT_EQ(Factory::levels_facory_array_3[7], 1);
    EXPECT_EQ(Factory::level_of_factory_save, 4);
}

TEST_F(FactoryPurchases, ADamagedOfferIsDrawnAgain) {
    Offer::color = 3;
    Offer::bonus_1 = 2;
    // 99 lies outside the eight slots, so the whole offer is replaced, bonus_1 included. At 0.5
    // the new slots are 0.5 x 8 = 4.
    Offer::bonus_2 = 99;
    host.random.fixed = 0.5;
    level_bonus::prepare_offer();
    EXPECT_EQ(Offer::color, 0);
    EXPECT_THAT((std::array{Offer::bonus_1, Offer::bonus_2, Offer::bonus_3}), testing::Each(4));
}

}  // namespace
