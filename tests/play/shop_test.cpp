/*
 * Covers the pickaxe shop for the player and for workers: which cards can be bought, where the
 * grid starts and who receives a purchase. Tests set money and levels in the globals, open the
 * shop and compare card positions with grid_top. Availability is refreshed by a periodic market
 * tick, so tests that change the money wait 3.1 seconds before they expect a new offer.
 */
#include "Logic/Kirka.h"
#include "Logic/L_scr_2.h"
#include "Logic/pickaxe_shop.h"
#include "Logic/show_res.h"
#include "shell/main_param.h"
#include "support/game_test.h"

namespace {

using platform::EventParams;

constexpr auto card = "card_kirk_2_el_4";
constexpr auto buy_button = "buy_new_kirka_card_button_green";
constexpr auto cross = "buy_new_kirka_cross";
/// Where the grid's window begins on the screen.
constexpr int grid_top = 80;

class Shop : public GameTest {
protected:
    void open() { tap("kirka_70"); }
    void open_for_first_worker() {
        tap_tab(2);
        tap("button_worker_unactive", 0);
    }
    // An upward drag starts low and a downward one high, which leaves room for the movement inside
    // the grid.
    void drag_grid(double dy) { drag(design_point(212, dy < 0 ? 460 : 160), 0, dy); }
};

TEST_F(Shop, SellsAPickaxeOnceTheMarketTickFindsItAffordable) {
    start([] { show_res::reveal(1); });
    open();
    EXPECT_TRUE(shows("in use") && shows("70%") && shows("res1_30") && shows("vopros_30"));
    // The money suffices, but the tick has not yet marked pickaxe 2 as open, so the tap on its
    // price must do nothing.
    main_param::total_many = 2600;
    tap("2.50K$");
    EXPECT_EQ(main_param::my_kirka, 1);
    EXPECT_EQ(Kirka::open_kirk[2], 0);

    seconds(3.1);
    EXPECT_EQ(Kirka::open_kirk[2], 1);
    // Moving 11 pixels turns the press into a drag, which must not buy even though it began on the
    // button.
    drag(find(buy_button).centre(), 0, -11);
    EXPECT_EQ(main_param::my_kirka, 1);
    tap(buy_button);
    EXPECT_EQ(main_param::my_kirka, 2);
    EXPECT_EQ(main_param::total_many, 100);
    EXPECT_FALSE(shows(card));

    // The older pickaxe is affordable, but covered.
    main_param::total_many = 600;
    open();
    tap(buy_button);
    EXPECT_EQ(main_param::my_kirka, 2);
    tap(cross);
    EXPECT_FALSE(shows(card));
    open();
    tap_at({20, 240});
    EXPECT_FALSE(shows(card));
}

TEST_F(Shop, RevealsWhatTheMoneyCoversAndReportsLatePickaxesOnce) {
    start([] { main_param::total_many = pickaxe_shop::price(15); });
    EXPECT_EQ(std::ranges::count(Kirka::open_kirk, 1), 15);

    // The first 15 pickaxes were opened at the start and are not reported. The tick opens the
    // sixteenth and sends one event for it.
    main_param::total_many = pickaxe_shop::price(16);
    open();
    seconds(3.1);
    const auto events = take_events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].name, "Kirka");
    EXPECT_EQ(events[0].params, (EventParams{{"caption", "nomer_kirka"}, {"nomer", 16.0}}));
}

TEST_F(Shop, HidesOlderRowsUntilAskedToShowThem) {
    start([] { main_param::my_kirka = 7; });
    open();
    EXPECT_TRUE(shows("6 old pickaxes are hidden. Show them?") && shows("#7"));
    // The bar about hidden pickaxes takes 50: the first card lies at 55 with it and at 5 without
    // it.
    EXPECT_EQ(find(card, 0).bounds.y, grid_top + 55);

    tap("Show");
    // Shortly after the tap the older rows are coming in and the bar is still there. It is gone
    // when the shop is opened again.
    seconds(0.2);
    EXPECT_TRUE(shows("Show") && shows("#4"));
    tap(cross);
    seconds(1);
    open();
    EXPECT_TRUE(shows("#1") && !shows("Show"));
    EXPECT_EQ(find(card, 0).bounds.y, grid_top + 5);

    // More drags than needed, to prove that the grid stops at its end: the last card, 260 high,
    // closes flush with the 385 high window.
    for (int drags = 0; drags < 15; ++drags) drag_grid(-350);
    EXPECT_TRUE(shows("#54") && shows("40%"));
    EXPECT_EQ(find(card).bounds.y, grid_top + 385 - 260);
}

TEST_F(Shop, AWorkersListIsNotPushedDownByALateBuyersSingleRow) {
    start([] {
        main_param::my_kirka = 20;
        L_scr_2::open_people = 1;
        L_scr_2::peoples_array[0].kirka_level = 20;
    });
    open_for_first_worker();
    // Remembered as the reference for a worker at level 20. The list must look the same after the
    // player's shop has been shown with its much shorter content.
    const auto bar = find("Show").bounds;
    const auto first_row = find(card, 0).bounds;
    EXPECT_EQ(first_row.y, grid_top + 55);
    tap(cross);

    // The player's single row of the last pickaxes sits at the bottom of the window, at start-up as well.
    main_param::my_kirka = 54;
    restart();
    press_play();
    open();
    EXPECT_EQ(find(card, 0).bounds.y, grid_top + 70 + 55);
    tap(cross);
    open_for_first_worker();
    EXPECT_EQ(find("Show").bounds, bar);
    EXPECT_EQ(find(card, 0).bounds, first_row);
    tap(cross);

    // With the mode bar above it, the last row fills the window exactly.
    L_scr_2::open_people = 3;
    L_scr_2::peoples_array[0].kirka_level = 54;
    tap_tab(1);
    open();
    tap(cross);
    open_for_first_worker();
    EXPECT_EQ(find(card, 0).bounds.y, grid_top + 70 + 55);
    EXPECT_EQ(find(card, 0).bounds.height, 260);
}

TEST_F(Shop, OffersToBuyForAllFromThreeWorkersOn) {
    start([] {
        L_scr_2::open_people = 2;
        main_param::total_many = 1e6;
    });
    open_for_first_worker();
    EXPECT_FALSE(shows("Buy only one \rpickaxe"));
    // With two workers the purchase goes to the chosen one alone, and the other stays at level 1.
    tap("2.50K$");
    EXPECT_EQ(L_scr_2::peoples_array[0].kirka_level, 2);
    EXPECT_EQ(L_scr_2::peoples_array[1].kirka_level, 1);

    L_scr_2::open_people = 3;
    open_for_first_worker();
    EXPECT_EQ(find(card, 0).bounds.y, grid_top + 75);
    tap("Buy max amount of pickaxes to workers");
    EXPECT_EQ(find("scr4_button_down_active").bounds.x, 85 + 340);
    // The workers stand at levels 2, 1 and 1, and all three go straight to 3. Each pays the full
    // 12,500, so 1,000,000 - 2,500 - 37,500 = 960,000 remains.
    tap("12.5K$");
    for (const auto& worker : L_scr_2::hired()) EXPECT_EQ(worker.kirka_level, 3);
    EXPECT_EQ(main_param::total_many, 1e6 - 2500 - 3 * 12'500);

    tap_tab(1);
    open();
    // The choice of mode belongs to the workers' shop; the player's own does not offer it even
    // with three workers.
    EXPECT_FALSE(shows("Buy only one \rpickaxe"));
}

TEST_P(Tour, PickaxeShop) {
    start_tour([] {
        // Three workers are the least that bring up the mode bar. A late game that has more keeps
        // them.
        L_scr_2::open_people = std::max(L_scr_2::open_people, 3);
        main_param::total_many += 3000;
        if (GetParam().late_game) {
            main_param::my_kirka = 50;
            L_scr_2::peoples_array[0].kirka_level = 8;
        }
    });
    tap("kirka_70");
    inspect("shop");
    tap(cross);
    tap_tab(2);
    tap("button_worker_unactive", 0);
    inspect("shop_for_worker");
}

}  // namespace
