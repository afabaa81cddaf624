/*
 * Plays the reward screens the way a player does: texts and pictures are tapped by name, while the
 * test fixes the random number, chooses how the next adverts turn out and moves the clock. The
 * results are then read both from the screen and from the game's global state. That state is
 * shared, so a test begins with start and may pass it a function that arranges the globals. Awards
 * are checked on both sides of the confirming tap, because a balance must not move before Ok.
 */
#include "Game/AD_and_bonus/scr2_get_free_worker.h"
#include "Game/Game_main.h"
#include "Logic/Kirka.h"
#include "Logic/L_bonus.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_new_gem_idle.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/screen_state.h"
#include "shell/main_param.h"
#include "support/game_test.h"
#include "texts/Translater.h"

namespace {

using testing::Contains;
using Advert = platform::ScriptedAdverts::Mode;

constexpr double hour = ms_per_hour;

void unlock_gifts_and_upgrades() {
    Kirka::open_kirk[6] = 1;
}

void hire_a_worker() {
    L_scr_2::open_people = 1;
    L_scr_2::peoples_array[0].last_timer = Main::now_date_time;
}

class Rewards : public GameTest {
protected:
    // The mode stays in force until it is changed, so one test can walk the same button through
    // none, declined and ready.
    void adverts(Advert mode) { game->host.adverts.mode = mode; }

    // A failed ASSERT leaves just this helper, so the test itself goes on, without the tap on Ok.
    void dismiss_no_advert_notice() {
        ASSERT_TRUE(shows(text(Text::no_advert)));
        tap("Ok");
    }
};

TEST_F(Rewards, MoreJewelsAreAFifthOfTheTimeAwayAndArePaidByOk) {
    start(hire_a_worker);
    // With the random number fixed, calculate_gem further down arrives at the same award as the
    // screen did.
    game->host.random.fixed = 0.5;
    away(5 * hour);

    adverts(Advert::none);
    tap("More \rjewels");
    EXPECT_THAT(take_analytics(), Contains("video_need_more_gems"));
    dismiss_no_advert_notice();

    adverts(Advert::declined);
    tap("More \rjewels");
    // A declined advert still leads to the award, without the notice, but nothing is credited
    // until Ok.
    frames(2);
    EXPECT_TRUE(shows("You've got:"));
    EXPECT_FALSE(shows("card_res_h40") || shows(text(Text::no_advert)));
    EXPECT_EQ(L_scr_1::res[L_bonus::show_r], 0);

    // The position is read before the first tap, since the second one has to hit the same spot
    // even if the button has gone. The credited amount must still equal a single award, which is
    // worked out here for one hour: a fifth of the 5 hours away.
    const Point ok = find("Ok").centre();
    game->tap(ok);
    tap_at(ok);
    L_bonus::calculate_gem(1);
    EXPECT_EQ(L_scr_1::res[L_bonus::show_r], L_bonus::count_gem);
    EXPECT_FALSE(shows("You've got:"));
}

TEST_F(Rewards, FindsFillACentredGridThatScrollsClearOfTheButtons) {
    start();
    seconds(2.5);
    // Writes one gem of each kind straight into the away-time state, so the layout is tested
    // without simulating an absence.
    const auto come_back_with = [this](int first_kind, int last_kind) {
        L_new_gem_idle::inti();
        for (int kind = first_kind; kind <= last_kind; ++kind) L_new_gem_idle::new_gem[kind] = 1;
        L_new_gem_idle::total_meteor = 3;
        L_new_gem_idle::visible_it = 1;
        ScreenPort::current().lay_out_away_time();
        frames(1);
    };
    come_back_with(5, 9);
    // Five kinds and the meteors make six cards. The sixth lies 337 - 93 = 244 to the right of the
    // first and 90 - 45 = 45 below it, at the end of a second row.
    EXPECT_EQ(find("card_res_h40", 0).bounds, (platform::PixelRect{80 + 45 + 93, 50 + 45, 118, 40}));
    EXPECT_EQ(find("card_res_h40", 5).bounds, (platform::PixelRect{80 + 45 + 337, 50 + 90, 118, 40}));

    come_back_with(1, 54);
    for (int drags = 0; drags < 2; ++drags) drag(design_point(320, 320), 0, -200);
    // Scrolled to its end, the grid must leave the lower edge of the last card at or above the
    // upper edge of the button.
    const platform::PixelRect last = find("card_res_h40").bounds;
    EXPECT_TRUE(shows("res54_30"));
    EXPECT_LE(last.y + last.height, find("scr4_button_down_active").bounds.y);
    tap("Ok");
    EXPECT_FALSE(shows("card_res_h40"));
}

TEST_F(Rewards, AFreeWorkerIsRefundedOnceAndARefusalEndsTheOffers) {
    start();
    Game_main::get_free_worker->open(600);
    seconds(2.5);
    adverts(Advert::none);
    tap("Get \rthe worker");
    EXPECT_THAT(take_analytics(), Contains("video_need_more_worker"));
    dismiss_no_advert_notice();

    adverts(Advert::ready);
    // Two taps on the offer must pay once: the 600 given to open comes back a single time and one
    // bonus worker is counted.
    for (int taps = 0; taps < 2; ++taps) tap("Get \rthe worker");
    tap("Ok");
    EXPECT_EQ(main_param::total_many, 600);
    EXPECT_EQ(scr2_sprite_state::bonus_worker, 1);
    EXPECT_EQ(scr2_sprite_state::no_worker, 0);

    Game_main::get_free_worker->open(600);
    frames(1);
    // The refusal appears with a delay: it is absent after one frame and can be tapped after 2.5
    // seconds.
    EXPECT_FALSE(shows("No need"));
    seconds(2.5);
    tap("No need");
    EXPECT_EQ(scr2_sprite_state::no_worker, 1);
    EXPECT_FALSE(shows("get_free_worker_100"));
}

TEST_F(Rewards, TheFreeGiftComesEveryTwelveHours) {
    start(unlock_gifts_and_upgrades);
    game->host.random.fixed = 0.9;
    const auto open_free_gift = [this] {
        tap("bonus_button_scr1");
        tap("Free");
    };
    open_free_gift();
    EXPECT_EQ(L_prestige::balance(), 0);
    tap("Ok");
    EXPECT_EQ(L_prestige::balance(), 10);

    // Three of the twelve hours are gone, which leaves just under nine. Another ten pass with the
    // window open, 13 in all, and the countdown stops at zero instead of going negative. Ok on
    // that countdown pays nothing; the gift has to be opened again.
    skip(3 * hour);
    open_free_gift();
    EXPECT_TRUE(shows(text(Text::gift_countdown) + "8h 59m 59s"));
    skip(10 * hour);
    EXPECT_TRUE(shows(text(Text::gift_countdown) + "0h 0m 0s"));
    tap("Ok");
    EXPECT_EQ(L_prestige::balance(), 10);

    open_free_gift();
    tap("Ok");
    EXPECT_EQ(L_prestige::balance(), 20);

    // With the clock set back 100 hours the wait is still just under twelve hours, not 112.
    game->host.clock.wall -= 100 * hour;
    tap("bonus_button_scr1");
    frames(1);
    EXPECT_TRUE(shows("11:59"));
}

TEST_F(Rewards, FiveAdvertGiftsAreStored) {
    start(unlock_gifts_and_upgrades);
    game->host.random.fixed = 0.9;
    tap("bonus_button_scr1");
    adverts(Advert::none);
    tap("Show AD");
    dismiss_no_advert_notice();
    // An advert that is not available uses up none of the stored gifts.
    EXPECT_TRUE(shows("5/5"));

    // A declined advert shows the notice but still gives the first gift, so the loop below starts
    // at 2. Five gifts of 10 make the balance of 50, and the sixth tap gives none.
    adverts(Advert::declined);
    tap("Show AD");
    frames(1);
    dismiss_no_advert_notice();
    tap("Ok");
    adverts(Advert::ready);
    for (int gift = 2; gift <= 5; ++gift) {
        tap("Show AD");
        tap("Ok");
    }
    tap("Show AD");
    EXPECT_FALSE(shows("Gift"));
    EXPECT_TRUE(shows("1:59 (0/5)"));
    EXPECT_EQ(L_prestige::balance(), 50);
    EXPECT_EQ(std::ranges::count(take_analytics(), "bonus_rekl"), 5);

    // Thirty hours fill the store from 0 to 5 and no further. Setting the clock back 100 hours
    // empties it again, yet the wait shown is no longer than 2:0.
    skip(30 * hour);
    EXPECT_TRUE(shows("5/5"));
    game->host.clock.wall -= 100 * hour;
    frames(1);
    EXPECT_TRUE(shows("2:0 (0/5)"));
}

TEST_F(Rewards, AMineUpgradeTakesMoneyAndALicence) {
    start(unlock_gifts_and_upgrades);
    tap("mine_button_scr1");
    const auto buy = [this] { tap("33.8M $ \r 1 license"); };
    buy();
    adverts(Advert::none);
    tap("Get without waiting");
    dismiss_no_advert_notice();
    EXPECT_EQ(L_mine_update::papers_now, 0);

    adverts(Advert::ready);
    tap("Get license without waiting");
    // A licence is at hand now but the money is missing, so the tap neither opens the licence
    // notice nor uses the licence up.
    buy();
    EXPECT_FALSE(shows("Okay then"));
    EXPECT_EQ(L_mine_update::papers_now, 1);

    adverts(Advert::declined);
    tap("Get license without waiting");
    dismiss_no_advert_notice();
    EXPECT_EQ(L_mine_update::papers_now, 2);

    // The button rounds the price of 33,750,000 to 33.8M. One more than the price is given, so
    // exactly 1 must remain, and the two licences drop to one.
    main_param::total_many = 33'750'001;
    frames(10);
    tap("buy_new_kirka_card_button_green_old");
    EXPECT_EQ(main_param::total_many, 1);
    EXPECT_EQ(L_mine_update::papers_now, 1);
    EXPECT_TRUE(shows("mine_bonus_1") && shows("Level of the mine: 1, mining bonus + 10 %"));

    L_mine_update::mine_updates_levels_array[1] = 10;
    EXPECT_EQ(L_mine_update::price_licens(1), 2);
}

TEST_F(Rewards, TheLicenceCountdownStaysWithinTwelveHours) {
    start(unlock_gifts_and_upgrades);
    // A last licence dated 100 hours ahead must not stretch the countdown past twelve hours, and
    // 13 hours later it must rest at zero.
    L_mine_update::time_last_paper = Main::now_date_time + 100 * hour;
    tap("mine_button_scr1");
    EXPECT_TRUE(shows("You have: 0 \r New license will be received in 11h 59m 59s"));
    skip(13 * hour);
    EXPECT_TRUE(shows("You have: 0 \r New license will be received in 0h 0m 0s"));
}

TEST_P(Tour, Rewards) {
    start_tour([] {
        unlock_gifts_and_upgrades();
        // A late game keeps the workers it has. The licences are cleared for both, so that the red
        // button leads to the notice.
        if (L_scr_2::open_people == 0) hire_a_worker();
        L_mine_update::papers_now = 0;
    });
    seconds(2.5);
    tap("mine_button_scr1");
    inspect("mine_upgrades");
    tap("buy_new_kirka_card_button_red", 0);
    inspect("no_licence");
    tap(text(Text::no_licence_close));

    away(hour);
    EXPECT_FALSE(shows("paper_1"));
    inspect("away");
    tap(text(Text::more_jewels));
    inspect("away_award");
    tap("Ok");

    // The same taps give two different screens: the first pass takes the gift, so the second finds
    // the countdown.
    for (const char* name : {"gift", "gift_countdown"}) {
        tap("bonus_button_scr1");
        inspect("gift_chooser");
        tap(text(Text::gift_free));
        inspect(name);
        tap("Ok");
    }

    Game_main::get_free_worker->open(1);
    seconds(2.5);
    inspect("free_worker");
    tap(text(Text::free_worker_accept));
    inspect("free_worker_done");
}

}  // namespace
