/*
 * Checks essence sets: which kind a roll gives, how a draw fills the stock, and how pearls pay for
 * it. gen_one_es picks one kind with two random values, draw makes a whole set and records it in
 * L_essenc, and pay settles the price in L_prestige separately.
 */
#include "Logic/planet/essence_sets.h"

#include <gmock/gmock.h>

#include "Logic/L_prestige.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "support/rules_fixture.h"

namespace {

using EssenceSets = RulesTest;

TEST_F(EssenceSets, TheRollPicksABandAndPlutoMayRaiseIt) {
    struct Case {
        int set;
        double roll;
        int kind;
        int pluto_level = 0;
        double pluto_roll = 0;
    };
    // clang-format off
    const Case cases[] = {
        {5, 0, 1}, {5, 0.0049, 1}, {5, 0.005, 2}, {5, 0.0099, 2}, {5, 0.01, 3}, {5, 0.1499, 3}, {5, 0.15, 4},
        {5, 0.2999, 4}, {5, 0.3, 5}, {5, 0.9399, 5}, {5, 0.94, 6}, {5, 0.9979, 6}, {5, 0.998, 7},
        {1, 0, 1}, {1, 0.9999, 3}, {9, 0, 5}, {9, 0.9999, 11},
        {5, 0.5, 6, 25, 0.2499}, {5, 0.5, 5, 25, 0.25},
        {1, 0, 2, 100, 0.9999}, {9, 0.9999, 11, 100, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << ", roll " << c.roll);
        L_planet::level(Amulet::pluto) = c.pluto_level;
        host.random.queued = {c.roll, c.pluto_roll};
        EXPECT_EQ(essence_sets::gen_one_es(c.set), c.kind);
        // Both values are used up even with Pluto at level 0 or the kind already at the top.
        EXPECT_TRUE(host.random.queued.empty());
    }
}

TEST_F(EssenceSets, ADrawFillsTheStockAndDiscoversTheLowerKinds) {
    host.random.fixed = 0.5;
    EXPECT_THAT(essence_sets::draw(7, 10), testing::AllOf(testing::SizeIs(9), testing::Each(7)));
    for (int kind = 1; kind <= essence_kind_count; ++kind) {
        // Nine essences, each counted ten times, make 90.
        EXPECT_EQ(L_essenc::essenc_array[kind].count, kind == 7 ? 90 : 0) << kind;
        EXPECT_EQ(L_essenc::essenc_array[kind].open, kind <= 7 ? 1 : 0) << kind;
    }
    // Sizes run from 5 to 9; set 7 above has 9 as well.
    for (int set = 1; set <= 5; ++set) EXPECT_EQ(essence_sets::draw(set, 1).size(), set + 4);
}

TEST_F(EssenceSets, BonusPearlsHelpToPayButAreNeverTaken) {
    L_prestige::now_count_prestige2 = 500;
    L_prestige::bonus_count_prestige = 600;
    EXPECT_FALSE(essence_sets::pay(1, 10));
    EXPECT_TRUE(essence_sets::pay(1, 1));
    EXPECT_FALSE(essence_sets::pay(1, 1));
    // A set costs 990. 500 in hand and 600 bonus cover it, and the whole price comes off the hand:
    // 500 - 990 = -490. The 110 then left in total cannot pay for another.
    EXPECT_EQ(L_prestige::now_count_prestige2, -490);
    EXPECT_EQ(L_prestige::bonus_count_prestige, 600);
    EXPECT_EQ(L_prestige::spend_count_prestige, 990);
}

}  // namespace
