/*
 * Checks what the next amulet level costs and that it can be bought with exactly that amount.
 * price() reads the level now held, and buy() takes essences and meteorites and raises that level,
 * so purchases have to run in order. Higher levels also send an analytics event.
 */
#include "Logic/planet/amulet_levels.h"

#include <gmock/gmock.h>

#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "support/rules_fixture.h"

namespace {

using namespace amulet_levels;
using AmuletLevels = RulesTest;

TEST_F(AmuletLevels, PricesGrowWithTheLevel) {
    struct Case {
        int level;
        Cost normal, advert;
    };
    // With an advert the meteorites are three quarters, rounded down: 10 gives 7 and 25 gives 18.
    // The essences cannot be worked out from the whole normal price: 2 becomes 1, but 3 becomes 2.
    const Case cases[] = {
        {0, {1, 10}, {1, 7}},
        {1, {2, 25}, {1, 18}},
        {2, {3, 50}, {2, 37}},
        {10, {13, 2500}, {8, 1875}},
        {35, {74, 1.6e7}, {48, 1.2e7}},
        {50, {235, 4e9}, {152, 3e9}},
        {99, {30787, 2.147483648e27}, {20012, 0.75 * 2.147483648e27}},
    };
    for (const Case& c : cases) {
        L_planet::level(Amulet::moon) = c.level;
        EXPECT_EQ(price(1, Offer::normal), c.normal) << c.level;
        EXPECT_EQ(price(1, Offer::advert), c.advert) << c.level;
    }
}

TEST_F(AmuletLevels, EveryLevelCanBeBoughtAtItsExactPriceAndNoneBeyond) {
    for (int amulet = 1; amulet <= L_planet::count_of_planet_amulet; ++amulet) {
        for (int level = 1; level <= L_planet::max_lvl; ++level) {
            SCOPED_TRACE(testing::Message() << "amulet " << amulet << ", level " << level);
            const Cost cost = price(amulet, Offer::normal);
            L_essenc::essenc_array[amulet].count = cost.essences;
            L_planet::meteor = cost.meteorites;
            ASSERT_TRUE(buy(amulet, Offer::normal));
            // Stock equal to the price is enough and leaves exactly zero, with no rounding
            // remainder.
            ASSERT_EQ(held(amulet), Cost{});

            const platform::OutgoingEvents events = host.take_events();
            // Levels up to 35 are bought silently, and from 36 on each purchase sends one event.
            ASSERT_EQ(events.size(), level > 35 ? 1 : 0);
            if (events.empty()) continue;
            EXPECT_EQ(events[0].name, "Ammulet" + std::to_string(amulet));
            EXPECT_EQ(events[0].params, (platform::EventParams{{"level", 1.0 * level}}));
        }
        // Far more than any price, so a refusal can only come from the level limit. The advert
        // offer is tried as well once the normal one has been refused.
        L_essenc::essenc_array[amulet].count = L_planet::meteor = 1e300;
        EXPECT_FALSE(buy(amulet, Offer::normal) || buy(amulet, Offer::advert));
        EXPECT_EQ(L_planet::open_planet[amulet], L_planet::max_lvl);
    }
}

}  // namespace
