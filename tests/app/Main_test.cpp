/*
 * Plays the whole game through its screen: a case launches it, taps pictures or captions by name,
 * lets frames run, and checks what is shown, heard or sent out. Values that would take long to
 * earn are written straight into the static game state. The cases cover the frame loop, the sound
 * switches, the locked tabs and the notices.
 */
#include "Logic/Kirka.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/planet/L_essenc.h"
#include "shell/main_param.h"
#include "support/game_test.h"

namespace {

using platform::Orientation;
using testing::ElementsAre;
using Kind = platform::OutgoingEvent::Kind;

using FrameLoop = GameTest;

TEST_F(FrameLoop, OnlyTheClockRunsWhileDeactivated) {
    start([] { L_scr_2::open_people = 1; });
    const double last_dig = main_param::now_time;
    game->stage.deactivate();
    main_param::total_many = 77;
    seconds(8);
    // The wall clock goes on while the digging time stands still. The 77 written above stays off
    // the screen because nothing is redrawn.
    EXPECT_EQ(Main::now_date_time, game->host.clock.wall);
    EXPECT_EQ(main_param::now_time, last_dig);
    EXPECT_FALSE(shows("77"));
    EXPECT_FALSE(game->host.outlets.session_open);
    EXPECT_EQ(game->host.audio.looping_volume, 0);

    // A pointer event is enough to wake the game, with no separate activation.
    game->stage.pointer_up({0, 0});
    frames(1);
    EXPECT_GT(main_param::now_time, last_dig);
    EXPECT_EQ(game->host.audio.looping_volume, 0.2);
}

TEST_F(FrameLoop, AllowsOnlyLandscape) {
    launch();
    EXPECT_TRUE(game->stage.allows_orientation(Orientation::rotated_left));
    EXPECT_FALSE(game->stage.allows_orientation(Orientation::upright));
    EXPECT_FALSE(game->stage.allows_orientation(Orientation::upside_down));
}

using Manager = GameTest;

TEST_F(Manager, BothPairsOfSoundButtonsShareTheirSavedSwitches) {
    launch();
    tap("music_button");
    EXPECT_EQ(find_all("off_button").size(), 2);
    press_play();
    tap("sounds_button");
    restart();

    // Two switches are off and each shows on both pairs of buttons, which makes four, and they
    // have survived the restart.
    EXPECT_EQ(find_all("off_button").size(), 4);
    press_play();
    tap("Dig!");
    const platform::OutgoingEvents events = take_events();
    ASSERT_EQ(names_of(events, Kind::sound).size(), 2);
    // Sounds are still sent out when switched off, but at volume 0.
    for (const auto& event : events) EXPECT_EQ(event.volume, 0) << event.name;
    tap("music_button");
    EXPECT_EQ(game->host.audio.looping_volume, 0.2);
}

TEST_F(Manager, BrokenMoneyIsShownOnceAndRepaired) {
    start();
    main_param::total_many = std::nan("");
    frames(1);
    EXPECT_TRUE(shows("NaN"));
    // NaN is unequal even to itself, so this passes only once the value has really been replaced.
    EXPECT_EQ(main_param::total_many, 0);
}

TEST_F(Manager, ThePlanetOpensAtAThousandPearlsOrAnEarlyEssence) {
    struct Case {
        double pearls, bonus_pearls;
        int essence;
        bool opens;
    };
    start();
    // The sum counts: 999 + 0.5 falls short and 990 + 10 just reaches 1000. Opened essences stay
    // open from case to case, so essence 5, which opens the planet without pearls, has to come
    // last.
    for (const Case& c : {Case{999, 0.5, 6, false}, Case{990, 10, 6, true}, Case{0, 0, 5, true}}) {
        L_prestige::now_count_prestige2 = c.pearls;
        L_prestige::bonus_count_prestige = c.bonus_pearls;
        L_essenc::essenc_array[c.essence].open = 1;
        L_essenc::open_es_scr = 0;
        tap_tab(5);
        EXPECT_EQ(L_essenc::open_es_scr == 1, c.opens);
        if (shows("Ok")) tap("Ok");
    }
}

TEST_F(Manager, TheFactoryAsksForTheNinthPickaxeInAModalBox) {
    start();
    tap_tab(6);
    EXPECT_TRUE(shows("You should buy 9th pickaxe to get access to the jewellery factory") &&
                shows("kirka9"));
    // The box must swallow this tap; if it got through, the menu with its Play button would
    // appear.
    tap("go_menu_button");
    EXPECT_FALSE(shows("Play"));
    tap("Ok");
    EXPECT_FALSE(shows("kirka9"));
}

TEST_F(Manager, ATapOnEmptySceneryLeadsBackToTheMine) {
    start();
    tap_tab(3);
    tap_at(design_point(320, 56));
    EXPECT_TRUE(shows("vkladka"));
    // A negative x lies left of the design area, on the scenery that wide screens show beside it.
    tap_at(design_point(-40, 200));
    EXPECT_FALSE(shows("vkladka"));
}

TEST_F(Manager, TheSocialButtonIsForRussianPlayers) {
    launch();
    EXPECT_FALSE(shows("vk_btn"));
    launch({.language = "ru"});
    tap("vk_btn");
    EXPECT_THAT(names_of(take_events(), Kind::link), ElementsAre(build_settings::social_page));
}

TEST_F(Manager, TheMenusCornerTogglesTheFrameRate) {
    launch();
    tap_at({90, 50});
    press_play();
    // Frames of 25 ms make 1000 / 25 = 40 a second.
    game->run_frames(60, 25);
    EXPECT_TRUE(shows("40"));
}

TEST_P(Tour, Notices) {
    start_tour();
    main_param::no_ad = 1;
    frames(1);
    inspect("no_advert");
    tap("Ok");
    // Locks the ninth pickaxe again, so that the tab answers with the notice and not with the
    // factory.
    Kirka::open_kirk[9] = 0;
    tap_tab(6);
    inspect("factory_locked");
}

}  // namespace
