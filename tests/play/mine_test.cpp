/*
 * Taps the mine with fixed random values and checks what is dug, how the find floats and fades,
 * and which taps count. In these tests 0.25 gives one gem of kind 1 and 0.9 gives nothing. Stock
 * and floating texts are compared separately, because the screen holds fewer finds than fast
 * tapping makes.
 */
#include "Logic/Kirka.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_scr_1.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using Kind = platform::OutgoingEvent::Kind;
using Mine = GameTest;

TEST_F(Mine, AFindFloatsUpAndFades) {
    start();
    game->host.random.fixed = 0.25;
    tap("Dig!");
    EXPECT_EQ(L_scr_1::res[1], 1);
    EXPECT_THAT(names_of(take_events(), Kind::sound), ElementsAre("_4_mp3"));

    seconds(1);
    EXPECT_TRUE(shows("+1"));
    EXPECT_EQ(find("res1", 0).bounds, (platform::PixelRect{80 + 330 + 32, 100, 50, 50}));
    seconds(0.5);
    EXPECT_FALSE(shows("+1"));
}

TEST_F(Mine, EveryTapDigsAndSlotsAreReused) {
    start();
    game->host.random.fixed = 0.25;
    // Right on the floating gems, which must not take the taps.
    for (int taps = 0; taps < 12; ++taps) tap_at(design_point(380, 220));
    EXPECT_EQ(L_scr_1::res[1], 12);
    // All twelve gems are counted, but eight texts at most float at once; a further find takes
    // over a slot in use. Empty digs show up to ten.
    EXPECT_EQ(find_all("+1").size(), 8);

    game->host.random.fixed = 0.9;
    for (int taps = 0; taps < 12; ++taps) tap("mine");
    EXPECT_EQ(L_scr_1::res[1], 12);
    EXPECT_EQ(find_all("Empty").size(), 10);
}

TEST_F(Mine, NothingDigsThroughTheMenuOrAcrossTwoAreas) {
    // The menu is still up after a launch, so the first tap lands on a spot of the mine that the
    // menu covers.
    launch();
    game->host.random.fixed = 0.25;
    tap_at(design_point(420, 150));
    press_play();
    // Press and release fall in different areas, so neither one may dig.
    drag(design_point(420, 300), 0, 40);
    EXPECT_EQ(L_scr_1::res[1], 0);
}

TEST_F(Mine, ShowsWhatHasBeenBoughtAndUnlocked) {
    start([] { L_mine_update::mine_updates_levels_array[6] = 1; });
    EXPECT_TRUE(shows("bonus6"));
    EXPECT_FALSE(shows("bonus3") || shows("bonus6_plus") || shows("mine_button_scr1"));

    L_mine_update::mine_updates_levels_array[3] = 2;
    Kirka::open_kirk[6] = 1;
    // The new level and pickaxe have to come through the save to be drawn.
    restart();
    press_play();
    EXPECT_TRUE(shows("bonus3") && shows("bonus6_plus") && shows("mine_button_scr1") &&
                shows("bonus_button_scr1"));
}

TEST_P(Tour, MineAndMenu) {
    start_tour();
    seconds(0.2);
    tap("mine");
    // Catches the find while it is still in the air.
    seconds(0.3);
    inspect("mine");
    tap("go_menu_button");
    inspect("menu");
}

}  // namespace
