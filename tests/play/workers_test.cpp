/*
 * Tests the workers tab: hiring and its prices, the offer of a free worker, scrolling the list and
 * opening the shop from a row. Most tests enter through open_with, which starts a game with a
 * given number of workers and switches to the tab. Hiring changes the global counters from which
 * the next price and the offer follow. The scroll position is read straight from the list, where 0
 * is the top and negative values lie further down.
 */
#include "Game/Game_main.h"
#include "Game/workers/scr2_sprite.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/planet/L_planet.h"
#include "shell/main_param.h"
#include "support/game_test.h"
#include "texts/Translater.h"

namespace {

constexpr auto hire_button = "scr2_bottom_button";
constexpr auto grey_hire_button = "scr2_bottom_button_unactive";
constexpr auto upgrade_button = "button_worker_unactive";
constexpr auto shop_card = "card_kirk_2_el_4";

class Workers : public GameTest {
protected:
    // The worker count is set before arrange runs, so arrange can build on it or replace it.
    void open_with(int workers, const std::function<void()>& arrange = {}) {
        start([&] {
            L_scr_2::open_people = workers;
            if (arrange) arrange();
        });
        tap_tab(2);
    }
    static int offset() { return Game_main::scr2->zone_move->pos; }
    // The starting height depends on the direction, so that a long drag has room inside the list.
    void drag_list(double dy) { drag(design_point(300, dy < 0 ? 310 : 60), 0, dy); }
    bool shows_worker(int n) { return shows(L_scr_2::peoples_array[n].name); }
};

TEST_F(Workers, AreHiredWhileTheMoneyLasts) {
    open_with(0, [] { main_param::total_many = 700; });
    EXPECT_TRUE(shows("Workers(0) have earned for you :\r0$"));
    // 700 covers 100 and 600 exactly. The tap on the third price finds no money and must change
    // nothing.
    for (const char* price : {"100$", "600$", "3.60K$"}) tap(price);
    EXPECT_EQ(L_scr_2::open_people, 2);
    EXPECT_EQ(main_param::total_many, 0);
    EXPECT_TRUE(shows_worker(0) && shows_worker(1) && !shows_worker(2) && !shows(hire_button));
}

TEST_F(Workers, FreeOnesCountNeitherForThePriceNorForTheOffer) {
    // Of the 11 workers 3 + 7 do not count, so the price is that of a second worker, 600, which
    // the amulet lowers to 200. The next one costs 3,600 / 3 = 1,200.
    open_with(11, [] {
        scr2_sprite::free_worker = 3;
        scr2_sprite::bonus_worker = 7;
        L_planet::level(Amulet::jupiter) = 1;
        L_prestige::start_kirka = 4;
        main_param::total_many = 2000;
    });
    tap("200$");
    EXPECT_EQ(L_scr_2::peoples_array[11].kirka_level, 4);
    // The offer waits for the thirteenth worker, since 13 - 3 free ones make ten.
    EXPECT_EQ(main_param::get_free_worker_scr, 0);
    tap("1.20K$");
    EXPECT_EQ(main_param::get_free_worker_scr, 1);
}

TEST_F(Workers, TheTenthHireIsRefundedOnceAnAdvertStarts) {
    using enum platform::ScriptedAdverts::Mode;
    for (const auto advert : {ready, none, declined}) {
        SCOPED_TRACE(static_cast<int>(advert));
        open_with(9, [] {
            // With nine bonus workers the tenth hire costs the first price of 100 and uses up all
            // the money, so a refund is plain to see.
            scr2_sprite::bonus_worker = 9;
            main_param::total_many = 100;
        });
        scr4_sprite_state::auto_sell_best_prise = 0;
        game->host.adverts.mode = advert;
        tap("100$");
        seconds(2.5);
        tap("Get \rthe worker");
        frames(2);
        EXPECT_EQ(L_scr_2::open_people, 10);
        // A declined advert has started and so refunds the 100 just like a finished one. The
        // worker then counts as a bonus, which keeps the next price at 100; without an advert it
        // rises to 600.
        EXPECT_EQ(main_param::total_many, advert == none ? 0 : 100);
        EXPECT_TRUE(shows(advert == none ? "600$" : "100$"));
        EXPECT_EQ(shows(text(Text::no_advert)), advert != ready);
    }
}

TEST_F(Workers, NobodyIsHiredBeyondTheLastRecord) {
    open_with(worker_record_count - 1, [] {
        scr2_sprite::bonus_worker = worker_record_count - 1;
        main_param::total_many = 5000;
    });
    scr2_sprite::no_worker = 1;
    tap("100$");
    // This would be one hire too many. The money would suffice, but no record is left, so the
    // count stays and nothing is paid.
    tap(grey_hire_button);
    EXPECT_EQ(L_scr_2::open_people, worker_record_count);
    EXPECT_EQ(main_param::total_many, 4900);
    EXPECT_FALSE(shows(hire_button) || shows("600$"));
    seconds(1.1);
    EXPECT_TRUE(shows_worker(worker_record_count - 1));
}

TEST_F(Workers, TheListMovesOnlyOnceItOutgrowsItsWindow) {
    // Four rows of 60 make 240 and fit into the window of 266, so the list stays put. The fifth
    // brings it to 300, and the list moves up by 34 to show the new row, which cuts 34 off the
    // first card.
    open_with(4, [] { main_param::total_many = 2e5; });
    drag_list(-100);
    EXPECT_EQ(offset(), 0);
    tap(hire_button);
    seconds(1.1);
    EXPECT_EQ(find("card_worker", 4).bounds.height, 57);
    EXPECT_EQ(find("card_worker", 0).bounds.height, 57 - 34);
}

TEST_F(Workers, ADragStartsAfterTenPixelsAndStopsAtTheEnds) {
    open_with(30);
    drag_list(-10);
    EXPECT_EQ(offset(), 0);
    drag_list(-11);
    EXPECT_EQ(offset(), -11);
    drag_list(200);
    EXPECT_EQ(offset(), 0);

    for (int drags = 0; drags < 7; ++drags) drag_list(-250);
    // The end of the list is 266 - 1,800 = -1,534, and seven drags of 250 would go beyond it. Row
    // 25 then begins 34 above the window, so the first name in view is that of row 26.
    EXPECT_EQ(offset(), 266 - 60 * 30);
    for (int n = 0; n < 30; ++n) EXPECT_EQ(shows_worker(n), n >= 26) << n;
}

TEST_F(Workers, ADragFreezesOutsideTheListAndEndsWithAReleaseThere) {
    open_with(30);
    game->stage.pointer_down(design_point(300, 300));
    game->stage.pointer_move(design_point(300, 250));
    // At x = 100 the pointer has left the list, so the position freezes. On its return the
    // distance is measured from the press again: 150 - 300 = -150.
    game->stage.pointer_move(design_point(100, 200));
    EXPECT_EQ(offset(), -50);
    game->stage.pointer_move(design_point(300, 150));
    EXPECT_EQ(offset(), -150);

    game->stage.pointer_move(design_point(100, 150));
    // A release outside must end the drag as well; otherwise the next movement would still pull
    // the list along.
    game->stage.pointer_up(design_point(100, 150));
    game->stage.pointer_move(design_point(300, 70));
    EXPECT_EQ(offset(), -150);
}

TEST_F(Workers, ATapButNoDragOpensTheShopForTheRowsWorker) {
    open_with(30, [] {
        main_param::total_many = 2500;
        for (int n = 1; n < 30; ++n) L_scr_2::peoples_array[n].kirka_level = n % 2 == 1 ? 2 : pickaxe_count;
    });
    EXPECT_EQ(find_all("button_worker").size(), 1);
    drag(find(upgrade_button, 1).centre(), 0, -15);
    EXPECT_FALSE(shows(shop_card));

    // The list has moved by 3 * 235 = 705, so a button's place on the screen no longer matches its
    // row. The shop must open for the worker of the row that was hit.
    for (int drags = 0; drags < 3; ++drags) drag_list(-235);
    tap(upgrade_button, 1);
    EXPECT_TRUE(shows(shop_card));
    EXPECT_EQ(Buy_new_kirka::client, 14);
}

TEST_F(Workers, AFindFliesUpFromItsRow) {
    open_with(0, [] {
        main_param::total_many = 100;
        L_prestige::crit_bonus_find = 10;
    });
    // Fixed low enough for the find to be a critical one.
    game->host.random.fixed = 0.01;
    tap(hire_button);
    // The find comes about three seconds after the hire: no label at 2.9 seconds, one at 3.3, and
    // none again at 3.9.
    seconds(2.9);
    EXPECT_FALSE(shows("crit"));
    seconds(0.4);
    EXPECT_TRUE(shows("crit"));
    seconds(0.6);
    EXPECT_FALSE(shows("crit"));
}

TEST_P(Tour, Workers) {
    start_tour([] { main_param::total_many += 800; });
    tap_tab(2);
    for (int hires = 0; hires < 2; ++hires) tap(grey_hire_button);
    seconds(2);
    inspect("workers");
}

}  // namespace
