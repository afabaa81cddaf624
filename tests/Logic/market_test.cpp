/*
 * Checks selling: totals over bags and hand stock, mean prices, the drift of current prices and
 * automatic sales. total_res gathers what is held, L_scr_4 sets prices and sells, and the proceeds
 * land in main_param. The gathered totals do not follow changes by themselves, so the tests call
 * total_res::calculate() again after stock has moved.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_4.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "Logic/total_res.h"
#include "shell/main_param.h"
#include "support/recorded_screens.h"
#include "support/rules_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two hired workers hold 1 and 4 gems of kind 2, at 200 each; a record beyond them holds 50.
class Market : public RulesTest {
protected:
    Market() {
        hire(2);
        workers[0].gem[2] = 1;
        workers[1].gem[2] = 4;
        workers[2].gem[2] = 50;
    }

    // Runs the market alone, without worker frames that could change the bags.
    void tick_after(double ms) {
        pass(ms);
        L_scr_4::enterframe();
    }

    RecordedScreens screens;
    decltype(L_scr_2::peoples_array)& workers = L_scr_2::peoples_array;
};

TEST_F(Market, ASaleEmptiesHiredBagsAndTheHandStock) {
    L_scr_1::res[2] = 0.5;
    total_res::calculate();
    EXPECT_EQ(total_res::gem_array[2], 5.5);

    L_scr_4::sell(2);
    EXPECT_EQ(main_param::total_many, 1100);
    EXPECT_EQ(main_param::total_earned_many, 1100);
    // The worker is credited with its own 4 x 200, while the 0.5 from the hand stock goes to the
    // total alone.
    EXPECT_EQ(workers[1].get_many, 800);
    EXPECT_EQ(workers[2].gem[2], 50);
    total_res::calculate();
    EXPECT_EQ(total_res::gem_array[2], 0);
}

TEST_F(Market, ABrokenHandStockCountsForNothingAndIsCleared) {
    // NaN compares false with everything, so it would slip past a plain test for negative stock.
    for (const double broken : {-3.0, std::nan("")}) {
        L_scr_1::res[1] = broken;
        total_res::calculate();
        EXPECT_EQ(total_res::gem_array[1], 0);
        L_scr_4::sell(1);
        EXPECT_EQ(L_scr_1::res[1], 0);
        EXPECT_EQ(main_param::total_many, 0);
    }
}

TEST_F(Market, GemsAreTakenFromTheBagsInHiringOrder) {
    L_scr_1::res[2] = 9;
    // Takes 1 gem from the first bag and 1.5 from the second, for 200 and 300.
    total_res::get_gems_from_workers(2.5, 2);
    EXPECT_EQ(workers[0].get_many, 200);
    EXPECT_EQ(workers[1].get_many, 300);
    EXPECT_EQ(workers[1].gem[2], 2.5);

    // Asking for more than the bags hold sells the remaining 2.5 for 500. The hand stock is not
    // used to fill the gap.
    total_res::get_gems_from_workers(100, 2);
    EXPECT_EQ(main_param::total_many, 1000);
    EXPECT_EQ(L_scr_1::res[2], 9);
}

TEST_F(Market, PearlsAndAmuletsRaiseTheMeanPrices) {
    L_prestige::now_count_prestige2 = 7;
    L_prestige::bonus_count_prestige = 3;
    L_planet::level(Amulet::mercury) = 1;
    L_scr_4::init_after_load();
    // Ten pearls, in hand and bonus together, add 5 % each and give 1.5; Mercury gives 1.3.
    EXPECT_DOUBLE_EQ(L_scr_4::array_price_all_gem_now[54], 1.2e36 * 1.5 * 1.3);

    L_prestige::now_count_prestige2 = std::nan("");
    L_scr_4::init_after_load();
    // An invalid count in hand is taken as 0, leaving the 3 bonus pearls: 1 + 3 x 0.05 = 1.15.
    EXPECT_DOUBLE_EQ(L_scr_4::array_price_all_gem_now[1], 100 * 1.15 * 1.3);
}

TEST_F(Market, PricesLeanTowardsTheMean) {
    host.random.fixed = 0.5;
    // The mean is 100. At this roll a price falls 3 % at or above it and rises 3 % below it. Far
    // from the mean a further factor pulls it back: 40 becomes 41.2, then x 1.15; 300 becomes 291,
    // then x 0.65.
    for (const auto& [before, after] :
         {std::pair{100.0, 97.0}, {90, 92.7}, {40, 41.2 * 1.15}, {300, 291 * 0.65}}) {
        L_scr_4::array_price_all_gem_now[1] = before;
        tick_after(3001);
        EXPECT_NEAR(L_scr_4::array_price_all_gem_now[1], after, 1e-9) << before;
    }
}

TEST_F(Market, AutoSellWaitsForAGoodPriceUnlessToldOtherwise) {
    L_scr_1::res[3] = 1;
    total_res::calculate();
    host.random.fixed = 0.5;
    L_scr_4::array_price_all_gem_now[3] = 3000;

    tick_after(1000);
    EXPECT_THAT(screens.take(), IsEmpty());
    tick_after(2000);
    EXPECT_THAT(screens.take(), ElementsAre("hide labels"));
    // The price tick needs more than 3000 ms, so this last millisecond sets it off.
    tick_after(1);
    EXPECT_THAT(screens.take(), ElementsAre("hide labels", "sold 3", "offers"));
    // 3000 x 0.97 = 2910: the price moves first and the sale uses the new one. Kind 2 is held too
    // but stays unsold.
    EXPECT_DOUBLE_EQ(main_param::total_many, 2910);

    // Drops the sold gem of kind 3 from the totals, leaving kind 2 as the one to sell.
    total_res::calculate();
    scr4_sprite_state::auto_sell_best_prise = 0;
    scr4_sprite_state::auto_sell_any_prise = 1;
    host.random.fixed = 0;
    tick_after(3001);
    EXPECT_THAT(screens.take(), ElementsAre("hide labels", "sold 2", "offers"));
}

}  // namespace
