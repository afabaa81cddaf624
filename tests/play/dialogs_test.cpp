/*
 * Plays the help, what's new and consent windows, and checks how each is closed. Links and
 * analytics are read from the queue of outgoing events, which every reading empties. Restarts show
 * which answers are kept.
 */
#include "shell/main_param.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Kind = platform::OutgoingEvent::Kind;
using Dialogs = GameTest;

TEST_F(Dialogs, HelpZoomsOpenAndOnlyItsCrossClosesIt) {
    start();
    tap("help_q_2");
    // The window grows as it opens, so its button has the full height of 40 only after a wait.
    seconds(0.6);
    EXPECT_EQ(find("buy_new_kirka_card_button_green").bounds.height, 40);
    // A tap beside the window must not close it; the tap on Write after it would find nothing.
    tap_at({10, 200});
    tap("Write");
    const auto events = take_events();
    EXPECT_THAT(names_of(events, Kind::analytics), ElementsAre("show_help_pres_button", "show_help", "mail"));
    EXPECT_THAT(names_of(events, Kind::link), ElementsAre(EndsWith("?subject=TQO")));

    tap("buy_new_kirka_cross");
    EXPECT_EQ(main_param::show_help, 0);
    // The flag drops at once, but the window takes a moment longer to vanish.
    seconds(0.6);
    EXPECT_FALSE(shows("How to play"));
}

TEST_F(Dialogs, WhatIsNewShowsOnceForAnOlderSave) {
    start([] { main_param::version = 116; });
    EXPECT_TRUE(shows("What's new?"));
    // Showing the window already raises the saved version, so the restart below does not bring it
    // back.
    EXPECT_EQ(main_param::version, main_param::current_version);
    tap_at({10, 10});
    EXPECT_FALSE(shows("What's new?"));
    restart();
    EXPECT_FALSE(shows("What's new?"));
}

TEST_F(Dialogs, ConsentBlocksTheGameUntilItIsGiven) {
    launch({.wants_consent = true});
    tap("TERMS OF SERVICE");
    tap("PRIVACY POLICY");
    EXPECT_THAT(names_of(take_events(), Kind::link), ElementsAre(EndsWith("/tos.php"), EndsWith("/pp.php")));
    tap_at(design_point(320, 255));
    EXPECT_TRUE(shows("menu_button"));

    // Consent was not given, so the question returns after a restart.
    restart();
    tap("ACCEPT");
    EXPECT_TRUE(game->host.adverts.consent_recorded);
    EXPECT_FALSE(shows("ACCEPT"));
    restart();
    EXPECT_FALSE(shows("ACCEPT"));
}

TEST_P(Tour, HelpAndStartUpWindows) {
    start_tour([] { main_param::version = 116; });
    inspect("whats_new");
    tap("Ok");
    tap("help_q_2");
    seconds(0.6);
    inspect("help");

    // A copy keeps the tour's other launch settings and changes only the question of consent.
    Launch asking = GetParam().launch;
    asking.wants_consent = true;
    launch(asking);
    inspect("consent");
}

}  // namespace
