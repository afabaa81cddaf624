/*
 * Checks selling on tab 4, by single kind, all at once or automatically, and the list of resources
 * beside the mine. Stocks are set before the game starts, and sales are read back from the money
 * total and from texts that need a few frames to refresh. Both fixture names are aliases of
 * GameTest and serve to group the results.
 */
#include "Logic/L_scr_1.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "Logic/show_res.h"
#include "shell/main_param.h"
#include "support/game_test.h"
#include "texts/Translater.h"

namespace {

using testing::IsSupersetOf;
using MarketScreen = GameTest;
using ResourceList = GameTest;

constexpr auto good_price = "auto sell \rat a good price";
constexpr auto any_price = "auto sell \rat any price";
constexpr auto lit = "scr4_button_down_active";

/// Kind k gets a stock of k.
void stock_up_to(int last_kind) {
    // Equal kind and stock make sums telling: 1, 2 and 3 pieces at different prices show which
    // kinds were sold.
    for (int kind = 1; kind <= last_kind; ++kind) {
        show_res::reveal(kind);
        L_scr_1::res[kind] = kind;
    }
}

TEST_F(MarketScreen, ATapButNoDragSellsAKind) {
    start([] { stock_up_to(7); });
    tap_tab(4);
    frames(6);
    EXPECT_THAT(texts(), IsSupersetOf({"1gr", "100$/gr", "2", "200$"}));
    // Starts on the button but moves 11 points, so it has to count as a drag and leave the money
    // at 0.
    drag(find("Sell", 1).centre(), 0, -11);
    EXPECT_EQ(main_param::total_many, 0);
    tap("Sell", 1);
    // Two pieces at 200$.
    EXPECT_EQ(main_param::total_many, 400);
    frames(6);
    EXPECT_TRUE(shows("0") && !shows("2"));
}

TEST_F(MarketScreen, SellAllTakesTheKindsThatTheGridSkips) {
    start([] {
        stock_up_to(3);
        // With this pickaxe the grid shows kind 3 but leaves out kind 2. The total of 100 + 400 +
        // 6000 proves that the hidden kind was sold too.
        main_param::my_kirka = 7;
    });
    tap_tab(4);
    EXPECT_TRUE(shows("res3") && !shows("res2") && !shows("res4"));
    tap("Sell all");
    EXPECT_EQ(main_param::total_many, 100 + 2 * 200 + 3 * 2000);
}

TEST_F(MarketScreen, AtMostOneSwitchIsOn) {
    start();
    tap_tab(4);
    EXPECT_EQ(find(lit).bounds, find("scr4_button_down", 1).bounds);
    tap(any_price);
    EXPECT_EQ(find(lit, 0).bounds, find("scr4_button_down", 2).bounds);
    // A second tap on the lit switch turns it off, so none is on.
    tap(any_price);
    EXPECT_FALSE(shows(lit));
    tap(good_price);
    EXPECT_EQ(scr4_sprite_state::auto_sell_best_prise, 1);
    EXPECT_EQ(scr4_sprite_state::auto_sell_any_prise, 0);
}

TEST_F(ResourceList, MarksAnAutoSaleForASecond) {
    start([] {
        stock_up_to(2);
        scr4_sprite_state::auto_sell_any_prise = 1;
    });
    // No sale has happened yet at 2.5 seconds. It comes within the next second, empties both kinds
    // and marks them, and a second later the marks are gone.
    seconds(2.5);
    EXPECT_TRUE(shows("1") && shows("2") && !shows("auto sell"));
    seconds(1);
    EXPECT_EQ(find_all("auto sell").size(), 2);
    EXPECT_EQ(find_all("0").size(), 2);
    seconds(1);
    EXPECT_FALSE(shows("auto sell"));
}

TEST_F(ResourceList, MakesRoomForTheMeteorites) {
    start([] { stock_up_to(6); });
    drag(design_point(100, 200), 0, -100);
    // The drag cuts the first card at the list's upper edge, so its visible height reveals where
    // that edge is: 30 points lower while there are meteorites.
    EXPECT_EQ(find("card_res", 0).bounds.height, 50);

    L_planet::meteor = 12;
    frames(6);
    drag(design_point(100, 200), 0, -100);
    EXPECT_EQ(find("card_res", 0).bounds.height, 20);
    EXPECT_TRUE(shows("card_meteorit") && shows("12"));

    L_planet::meteor = 0;
    frames(6);
    EXPECT_EQ(find("card_res", 0).bounds.height, 50);
    EXPECT_FALSE(shows("card_meteorit"));
}

TEST_F(ResourceList, TheLatestMeteoriteFindShowsForTwoSeconds) {
    start([] { main_param::my_kirka = pickaxe_count; });
    game->host.random.fixed = 0.01;
    tap("Dig!");
    // The stock was empty before the dig, so its new amount is also the amount found.
    const std::string pop_up = "+ " + std::to_string(static_cast<int>(L_planet::meteor));
    seconds(1.5);
    tap("Dig!");
    // This is 3.4 seconds after the first find and 1.9 after the second, so the text can still be
    // up only because the second find began its own two seconds.
    seconds(1.9);
    EXPECT_TRUE(shows(pop_up));
    seconds(0.2);
    EXPECT_FALSE(shows(pop_up));
}

TEST_P(Tour, MarketAndResources) {
    start_tour([] { stock_up_to(2); });
    tap_tab(4);
    frames(12);
    inspect("market");
    tap(text(Text::auto_sell_any_price));
    tap_tab(1);
    seconds(3);
    inspect("resources");
}

}  // namespace
