/*
 * Drives the settings window and checks that a choice takes effect, survives a restart and keeps
 * taps from reaching the tabs beneath.
 */
#include "shell/main_param.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using Settings = GameTest;

constexpr auto marker = "buy_new_kirka_card_button_in_use";

TEST_F(Settings, TheNumberStyleActsAtOnceAndIsKept) {
    // An amount this large is written differently in the two styles: 2.00 aa or 2.00e+15.
    start([] { main_param::total_many = 2e15; });
    tap("settings_roll");
    EXPECT_EQ(find(marker).bounds.x, design_point(135, 0).x);
    tap("1.23 aa");
    EXPECT_TRUE(shows("2.00 aa"));
    tap("Close");
    EXPECT_FALSE(shows("Settings"));

    restart();
    press_play();
    tap("settings_roll");
    EXPECT_EQ(find(marker).bounds.x, design_point(500, 0).x);
    tap("1.23e+13");
    EXPECT_TRUE(shows("2.00e+15"));
}

TEST_F(Settings, ItIsModalAndWritesToTheMaker) {
    start();
    tap("settings_roll");
    // This tap must have no effect under the open window. The exact event list below would expose
    // an extra event.
    tap_tab(4);
    tap("Write");
    const platform::OutgoingEvents events = take_events();
    using Kind = platform::OutgoingEvent::Kind;
    EXPECT_THAT(names_of(events, Kind::analytics), ElementsAre("click_option", "mail"));
    EXPECT_THAT(names_of(events, Kind::link), ElementsAre(testing::StartsWith("mailto:")));
    tap("buy_new_kirka_cross");
    EXPECT_FALSE(shows("Settings"));
}

TEST_P(Tour, Settings) {
    start_tour();
    tap("settings_roll");
    inspect("settings");
}

}  // namespace
