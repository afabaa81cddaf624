/*
 * Checks the number tables behind the rules: the finds of each pickaxe, pearl upgrades, amulet
 * levels and essence multipliers. The tests sample both ends of a table and points between, and
 * test rules such as rising prices across all levels. A wrong entry would quietly shift the
 * results of digging, prices and purchases, which read these tables.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "Logic/Kirka.h"
#include "Logic/L_card_p.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "support/rules_fixture.h"

namespace {

using testing::ElementsAre;
using Tables = RulesTest;

TEST_F(Tables, EachPickaxeYieldsExactlyItsRunOfKinds) {
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe) {
        SCOPED_TRACE(pickaxe);
        double sum = 0;
        // Starts at 0 and ends one past the last kind, so that both neighbours of the valid range
        // must have chance 0.
        for (int kind = 0; kind <= gem_kind_count + 1; ++kind) {
            const bool in_run = kind >= Kirka::first_kind(pickaxe) && kind <= Kirka::last_kind(pickaxe);
            EXPECT_EQ(Kirka::chance(pickaxe, kind) > 0, in_run);
            sum += Kirka::chance(pickaxe, kind);
        }
        // Below 100 the rest is an empty dig: 47 % for pickaxe 1 and 17 % for pickaxe 2. Where the
        // sum is 101, rolls under 100 never reach the last percent of the lowest kind.
        EXPECT_EQ(sum, pickaxe == 1 ? 53 : pickaxe == 2 ? 83 : pickaxe >= 48 && pickaxe <= 51 ? 101 : 100);
        EXPECT_EQ(Kirka::meteorit_veroyatnost[pickaxe] > Kirka::meteorit_veroyatnost[pickaxe - 1],
                  pickaxe >= 8);
    }
}

TEST_F(Tables, LowRollsFindTheHighestKinds) {
    struct Case {
        int pickaxe;
        double roll;
        int kind;
    };
    // Chances are added up from the highest kind down. For pickaxe 1 kind 2 takes rolls below 3,
    // kind 1 the next 50, and from 53 on nothing is found.
    for (const Case& c : {Case{1, 2.9, 2}, Case{1, 3, 1}, Case{1, 52.9, 1}, Case{1, 53, 0}, Case{20, 0, 21},
                          Case{20, 34.9, 18}, Case{20, 35, 17}, Case{48, 80.9, 45}, Case{48, 81, 44},
                          Case{54, 4.9, 54}, Case{54, 99.9, 50}}) {
        EXPECT_EQ(Kirka::kind_for_roll(c.pickaxe, c.roll), c.kind) << c.pickaxe << " " << c.roll;
    }
}

TEST_F(Tables, PearlUpgradesGrowBeyondTheListedLevels) {
    using enum PearlUpgrade;
    struct Case {
        PearlUpgrade upgrade;
        double first_value, last_value, cost_of_26;
    };
    // Units differ by upgrade: worker_speed is a period in milliseconds, cheaper_pickaxes a price
    // factor starting at 1, critical_quantity a percentage added to a critical find.
    for (const Case& c :
         {Case{start_money, 0, 5e47, 1.0625e29}, Case{start_pickaxe, 0, 0, 4e37},
          Case{free_workers, 0, 0, 5.5e33}, Case{worker_speed, 3000, 280, 3e36},
          Case{cheaper_pickaxes, 1, 4.76837158203125e-15, 2.5e33}, Case{click_bonus, 0, 150000, 1.05e30},
          Case{critical_chance, 0, 99, 7.5e37}, Case{critical_quantity, 25, 29000, 1.3e36},
          Case{meteorite_bonus, 0, 620, 4e36}, Case{factory_bonus, 0, 29000, 2.5e38}}) {
        SCOPED_TRACE(static_cast<int>(c.upgrade));
        EXPECT_EQ(L_card_p::at(c.upgrade, 0).value, c.first_value);
        EXPECT_DOUBLE_EQ(L_card_p::at(c.upgrade, 45).value, c.last_value);
        EXPECT_DOUBLE_EQ(L_card_p::at(c.upgrade, 26).cost, c.cost_of_26);
        // Level 45 is the last, and the entry past it costs 0.
        EXPECT_EQ(L_card_p::at(c.upgrade, 46).cost, 0);
    }
    EXPECT_EQ(L_card_p::at(worker_speed, 0).label, "3");
    // The label shows seconds, here for a period of 575 ms.
    EXPECT_EQ(L_card_p::at(worker_speed, 17).label, "0.575");
}

TEST_F(Tables, AmuletEffectsAndPricesReachTheirMarks) {
    using enum Amulet;
    struct Case {
        Amulet amulet;
        double effect_0, effect_100, price_60, price_100;
    };
    for (const Case& c :
         {Case{moon, 0, 380000, 1e13, 2.147483648e27}, Case{mercury, 0, 3750000, 1.6e13, 8.4263972629038e22},
          Case{venus, 5, 3500, 4e13, 4.89058392222819e27},
          Case{mars, 0, 2.75e10, 9.75e12, 1.70453112590788e18},
          Case{jupiter, 1, 1.94e-48, 3e14, 2.29908201666403e26},
          Case{saturn, 0, 180000, 5e15, 3.79610402362803e26},
          Case{uranus, 1, 0x1p-100, 3e15, 1.50704043737975e25},
          Case{neptune, 0, 275000, 4e15, 3.03688321890243e26},
          Case{pluto, 0, 100, 1.2e16, 4.13198065184106e27}, Case{erida, 0, 8e6, 5e15, 3.79610402362803e26},
          Case{sedna, 0, 70000, 5e15, 9.9199252808334e28}}) {
        SCOPED_TRACE(static_cast<int>(c.amulet));
        EXPECT_EQ(L_planet::effect(c.amulet), c.effect_0);
        EXPECT_EQ(L_planet::at(c.amulet, 100).effect, c.effect_100);
        EXPECT_EQ(L_planet::at(c.amulet, 60).price, c.price_60);
        EXPECT_NEAR(L_planet::at(c.amulet, 100).price / c.price_100, 1, 1e-14);
        // There is no level 101. NaN compares false with any stock, so a check for enough
        // meteorites cannot succeed.
        EXPECT_TRUE(std::isnan(L_planet::at(c.amulet, 101).price));
        for (int level = 1; level <= L_planet::max_lvl; ++level) {
            const double price = L_planet::at(c.amulet, level).price;
            // Says something only for prices below 2^53, about 9e15, since all larger doubles are
            // whole.
            EXPECT_EQ(price, std::floor(price)) << level;
            EXPECT_GT(price, L_planet::at(c.amulet, level - 1).price) << level;
        }
    }
}

TEST_F(Tables, EssenceMultipliersAreRestoredWhereTheyAct) {
    L_essenc::essenc_array[3].bonus_array.fill(7);
    L_essenc::set_bonus_array();
    // Filling with 7 first shows which entries are written: positions 1 to 3 get 5, 3 and 2, and
    // the others keep their old value.
    EXPECT_THAT(L_essenc::essenc_array[3].bonus_array, ElementsAre(7, 5, 3, 2, 7, 7, 7));

    L_planet::level(Amulet::neptune) = 44;
    EXPECT_EQ(L_essenc::strength(11, 4), 8800);
}

}  // namespace
