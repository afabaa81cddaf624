/*
 * Checks the factory's rules on static game state: the tests set staff, levels, gems or the clock
 * directly, run a calculation and compare the fields it leaves behind.
 */
#include "Logic/Jevel_factory/Factory_logick.h"

#include <gmock/gmock.h>

#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_4.h"
#include "Logic/planet/L_planet.h"
#include "shell/main_param.h"
#include "support/rules_fixture.h"

namespace {

using testing::ElementsAre;
using Factory = Factory_logick;

/// One workshop, which makes four items a second, and one worker to supply it.
class JewelFactory : public RulesTest {
protected:
    JewelFactory() {
        Factory::open_tseh = 1;
        hire(1);
    }

    // Bound before the constructor body runs, so record 0 must exist before `hire(1)` and keep its
    // address after it.
    PerGemKind<double>& bag = L_scr_2::peoples_array[0].gem;
};

TEST_F(JewelFactory, SpeedsFollowStaffUpgradesAndBonuses) {
    Factory::open_tseh = 11;
    Factory::count_of_prof_worker = 15;
    Factory::level_of_effect_array = {0, 1, 2, 3};
    Factory::levels_facory_array_2[2] = 1;
    Factory::levels_facory_array_3[6] = 1;
    Factory::level_of_tseh_array[4] = 2;
    Factory::calculate();
    EXPECT_THAT(Factory::count_of_person_per_tseh_array, ElementsAre(0, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2));
    // The staff's mean is (10 * 0.2 + 15 * 0.5) / 25 = 0.38, and the upgrades add 1 * 0.02 + 2 *
    // 0.05 + 3 * 0.1 = 0.42.
    EXPECT_DOUBLE_EQ(Factory::calculate_of_total_effect, 0.38 + 0.42 + 0.2);
    EXPECT_DOUBLE_EQ(Factory::calculate_speed_array[4], 2 * 1000 * 2.44 * 1.3);

    Factory::count_of_normal_worker = Factory::count_of_prof_worker = 0;
    Factory::calculate();
    EXPECT_THAT(Factory::calculate_speed_array, testing::Each(0));
}

// Two seconds at four items use 8 gems. The rate is 2400 a second, so 4800 is earned, and the sale
// of the gems adds 1200.
TEST_F(JewelFactory, IncomeAtTheMeanPriceComesOnTopOfTheSale) {
    Factory::levels_facory_array_1[3] = 1;
    L_planet::level(Amulet::erida) = 1;
    L_prestige::bonus_factory = 1;
    L_scr_4::array_price_all_gem_now[2] = 150;
    bag[2] = 100;
    Factory::calculate_per_sec_function(2);
    EXPECT_EQ(bag[2], 92);
    EXPECT_DOUBLE_EQ(Factory::calculate_per_sec[1], 4 * 200 * 1.2 * 2 * 1.25);
    EXPECT_DOUBLE_EQ(Factory::total_money_earned, 4800);
    EXPECT_DOUBLE_EQ(main_param::total_many, 4800 + 8 * 150);
}

// The first two workshops share the 20 gems of kind 3, 12 and 8. The third takes the 7 of kind 2,
// and the fourth finds only kind 1 and records 0.
TEST_F(JewelFactory, EachWorkshopTakesTheBestKindLeftButNeverTheFirst) {
    Factory::open_tseh = 4;
    bag = {0, 500, 7, 20};
    Factory::calculate_per_sec_function(10);
    EXPECT_THAT(std::span(Factory::calculate_used_gem).subspan(1, 4), ElementsAre(3, 3, 2, 0));
    EXPECT_NEAR(Factory::count_of_total_make_items_array[2], 8, 1e-9);
    EXPECT_EQ(Factory::calculate_per_sec[3], 7 * 200);
    EXPECT_EQ(bag[1], 500);
}

TEST_F(JewelFactory, HandMinedGemsCountButAreNotTaken) {
    L_scr_1::res[2] = 3;
    Factory::calculate_per_sec_function(1);
    EXPECT_EQ(main_param::total_many, 600);
    EXPECT_EQ(L_scr_1::res[2], 3);
}

// The shifts add up. Exactly 1000 ms makes nothing, 1001 ms makes 4.004 items. Setting the clock
// back adds nothing but moves the stamp, so the last shift counts as 100 seconds, not 50.
TEST_F(JewelFactory, StepsOnceASecondHasPassedAndFollowsAClockSetBack) {
    bag[2] = 1e6;
    for (const auto& [shift, items] :
         {std::pair{0.0, 0.0}, {1000, 0}, {1, 4.004}, {-50'000, 4.004}, {100'000, 404.004}}) {
        shift_wall_clock(shift);
        Factory::ef();
        EXPECT_NEAR(Factory::count_of_total_make_items_array[1], items, 1e-9) << shift;
    }
}

TEST_F(JewelFactory, TheLevelFollowsTheItemsMade) {
    for (const auto& [items, level] : {std::pair{100, 0}, {101, 1}, {400, 1}, {401, 2}, {12'101, 5}}) {
        Factory::count_of_total_make_items_array[11] = items;
        Factory::calculate_level();
        EXPECT_EQ(Factory::level_of_factory, level) << items;
    }
    // The five levels take 100, 300, 900, 2700 and 8100 items, 12,100 in all, so one item is left
    // towards the next step of 24,300.
    EXPECT_EQ(Factory::left_side_info_level, 1);
    EXPECT_EQ(Factory::right_side_info_level, 24'300);
}

}  // namespace
