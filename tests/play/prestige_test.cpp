/*
 * Checks the prestige panel, the reset it leads to and the request for a rating that appears on
 * it. The panel's figures come from total earnings and the pearls held, which tests write directly
 * and then give eleven frames to reach the screen. A rating answer pays its bonus when the thanks
 * are confirmed, and an answered or closed request is not repeated.
 */
#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/planet/L_planet.h"
#include "shell/build_settings.h"
#include "shell/main_param.h"
#include "support/game_test.h"
#include "texts/Translater.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using Kind = platform::OutgoingEvent::Kind;

class PrestigePanel : public GameTest {
protected:
    /// Opens the panel from the mine and waits for the rate-us panel.
    void open_with_earnings(double earnings) {
        start([&] { main_param::total_earned_many = earnings; });
        tap("perl");
        // The rating request needs about a second to come up, so a check that it is missing must
        // wait as long.
        seconds(1.1);
    }
};

TEST_F(PrestigePanel, TellsWhatAResetBringsAndWhatIsNext) {
    open_with_earnings(1e7);
    EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::StartsWith("you need"))));
    EXPECT_FALSE(shows("Do you like the game?"));

    // The figures fit the square root of the earnings in millions, less 2: 10 - 2 = 8 pearls, of
    // which 2 are already held, so 6 are new. The next takes 11 * 11 = 121M, hence 21M more. The 3
    // bonus pearls count in the 5 held but not against the new ones.
    main_param::total_earned_many = 1e8;
    L_prestige::now_count_prestige2 = 2;
    L_prestige::bonus_count_prestige = 3;
    L_planet::level(Amulet::saturn) = 1;
    frames(11);
    EXPECT_THAT(texts(), IsSupersetOf({"5 ( +6 new)", "you need to earn 21M$ more to get: \r 1",
                                       "Pearls of prestige increase jewels price (+5% for each pearl)."}));
    // A tenth of the 6 new pearls.
    EXPECT_THAT(texts(), testing::Contains(testing::StartsWith("Bonus: +10% (+0.6")));

    // The root is now 20'000, and one percent of that is 200.
    main_param::total_earned_many = 4e14;
    frames(11);
    EXPECT_THAT(texts(), testing::Contains(testing::EndsWith("+1% pearls  (200 ) ")));
}

TEST_F(PrestigePanel, CancelLeadsBackAndResetLeadsToTheMine) {
    open_with_earnings(1e8);
    tap("Cancel");
    EXPECT_FALSE(shows("preloader_fon"));

    // Workers hired before the reset, so that the missing cards at the end mean something.
    L_scr_2::open_people = 3;
    tap_tab(2);
    tap("go_menu_button");
    tap("Prestige");
    tap("Cancel");
    EXPECT_TRUE(shows("Play"));
    tap("Prestige");
    tap("Reset");
    EXPECT_EQ(L_prestige::now_count_prestige2, 8);
    EXPECT_FALSE(shows("preloader_fon") || shows("fon_2scr"));
    EXPECT_THAT(take_analytics(), testing::Contains("Prestige_reset"));
    tap_tab(2);
    EXPECT_FALSE(shows("card_worker"));
}

TEST_F(PrestigePanel, ARatingIsThankedOnce) {
    // Chosen for a root of 47: less 2 that is 45 pearls, and the thanks bring a tenth of them,
    // 4.5.
    open_with_earnings(47 * 47 * 1e6);
    tap("Yes, very much!");
    tap("Yes, of course!");
    const auto events = take_events();
    EXPECT_THAT(names_of(events, Kind::analytics), ElementsAre("i_like_this_game", "go_to_play_market"));
    EXPECT_THAT(names_of(events, Kind::link), ElementsAre(build_settings::store_page));
    EXPECT_EQ(L_prestige::bonus_count_prestige, 0);
    tap("Ok");
    // The bonus was still 0 before the first Ok, and this second one must not add it again.
    tap("Ok");
    EXPECT_EQ(L_prestige::bonus_count_prestige, 4.5);

    restart();
    tap("Prestige");
    seconds(1.1);
    EXPECT_FALSE(shows("poproshaika_fon"));
}

TEST_F(PrestigePanel, AComplaintIsThankedTooUnlessItIsClosed) {
    open_with_earnings(1e8);
    tap("No, I don't like it :(");
    tap("I will");
    EXPECT_THAT(take_analytics(), ElementsAre("unlike_this_game", "mail"));
    // A tenth of 8 pearls would be 0.8, yet 3 are given: small totals get a larger fixed bonus.
    EXPECT_TRUE(shows("Thanks! Get the bonus: +3"));

    // Begins a new game, so the request is open again.
    open_with_earnings(1e8);
    tap("No, I don't like it :(");
    tap("Close");
    // The panel is still fading after Close, and its buttons must no longer answer.
    tap("I will");
    EXPECT_FALSE(shows("Ok"));
    seconds(2.1);
    EXPECT_FALSE(shows("poproshaika_fon"));
    EXPECT_EQ(main_param::poproshaika, 1);
    EXPECT_EQ(L_prestige::bonus_count_prestige, 0);
}

TEST_P(Tour, PrestigeAndRating) {
    start_tour([] {
        main_param::total_earned_many += 1e8;
        // Lets the request appear even where the tour's starting state has already answered it.
        main_param::poproshaika = 0;
    });
    tap("perl");
    seconds(1.1);
    inspect("prestige");
    const bool likes = GetParam().late_game;
    tap(text(likes ? Text::rate_like : Text::rate_dislike));
    inspect("rating_request");
    tap(text(likes ? Text::rate_already_done : Text::rate_will_write));
    inspect("rating_thanks");
}

}  // namespace
