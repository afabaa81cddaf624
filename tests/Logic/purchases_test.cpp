/*
 * Checks buying pickaxes and gem levels: the prices, the discounts and who is served when money
 * runs short. The buy functions take money from main_param::total_many and change the workers or
 * the gem level, so the tests set an exact balance and compare what remains.
 */
#include <gmock/gmock.h>

#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/pickaxe_shop.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "shell/main_param.h"
#include "support/rules_fixture.h"

namespace {

using Purchases = RulesTest;
using testing::ElementsAre;

std::vector<int> workers_pickaxes() {
    std::vector<int> pickaxes;
    for (const auto& worker : L_scr_2::hired()) pickaxes.push_back(worker.kirka_level);
    return pickaxes;
}

TEST_F(Purchases, PickaxePricesRiseAndAreDiscounted) {
    // Rounded to four digits, hence the relative tolerance below.
    const std::pair<int, double> prices[] = {{1, 500},       {3, 12'500},    {4, 562'500},   {5, 2e7},
                                             {10, 8.835e18}, {13, 8.160e26}, {21, 1.294e53}, {54, 1.019e196}};
    for (const auto& [pickaxe, price] : prices)
        EXPECT_NEAR(pickaxe_shop::price(pickaxe) / price, 1, 5e-4) << pickaxe;
    for (int pickaxe = 2; pickaxe <= pickaxe_count; ++pickaxe) {
        EXPECT_GT(pickaxe_shop::price(pickaxe), pickaxe_shop::price(pickaxe - 1));
    }

    L_prestige::sale_kirk = 1;
    L_planet::level(Amulet::uranus) = 2;
    // The sale takes 20 % off and Uranus halves the price at each level, so level 2 leaves a
    // quarter.
    EXPECT_DOUBLE_EQ(pickaxe_shop::price(2), 2500 * 0.8 * 0.25);
}

TEST_F(Purchases, BuyingForAllServesTheClientFirstAndThenWeakerWorkersInOrder) {
    for (const int pickaxe : {3, 9, 2, 4}) hire(1, pickaxe);
    buy_new_kirka_zone_state::mode_buy = 1;
    main_param::total_many = 99;
    EXPECT_FALSE(pickaxe_shop::buy(5, 100, 4));

    main_param::total_many = 200;
    // 200 pays for two. The client, worker 4 counted from 1, comes first, then worker 1; worker 3
    // goes without, and worker 2 keeps its better pickaxe 9.
    EXPECT_TRUE(pickaxe_shop::buy(5, 100, 4));
    EXPECT_THAT(workers_pickaxes(), ElementsAre(5, 9, 2, 5));
    EXPECT_EQ(main_param::total_many, 0);

    main_param::total_many = 1000;
    // With 0 as the client no worker is served, even in this mode, though 100 is still paid.
    EXPECT_TRUE(pickaxe_shop::buy(6, 100, 0));
    EXPECT_THAT(workers_pickaxes(), ElementsAre(5, 9, 2, 5));
    EXPECT_TRUE(pickaxe_shop::buy(6, 100, 1));
    EXPECT_THAT(workers_pickaxes(), ElementsAre(6, 9, 6, 6));
    // 100 for the purchase with client 0 and 300 for workers 1, 3 and 4 leave 600 of 1000.
    EXPECT_EQ(main_param::total_many, 600);
}

TEST_F(Purchases, GemLevelsAreBoughtAsAWholeBlock) {
    EXPECT_EQ(L_scr_3::price(1, 1), 5000);
    EXPECT_EQ(L_scr_3::price(9, 1), 6e9);

    // Each level costs 1.5 times the one before, so ten cost 5000 x (1.5^10 - 1) / 0.5 =
    // 566,650.390625. A shortfall of 0.39 buys nothing, not even the nine levels it would cover.
    main_param::total_many = 566'650;
    L_scr_3::buy(1, 10);
    EXPECT_EQ(L_scr_3::level(1), 0);

    main_param::total_many = 566'650.390625;
    L_scr_3::buy(1, 10);
    EXPECT_EQ(main_param::total_many, 0);
    EXPECT_EQ(L_scr_3::level(1), 10);
    EXPECT_EQ(L_scr_3::gems_per_find(1), 56);
    EXPECT_EQ(L_scr_3::gain(1, 100), 6050);
}

}  // namespace
