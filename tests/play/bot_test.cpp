// A player who reads the game's state but changes it only by tapping, and who leaves it alone for hours.

#include "Game/Jevel_factory/Factory_page.h"
#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Kirka.h"
#include "Logic/L_prestige.h"
#include "Logic/planet/L_essenc.h"
#include "shell/main_param.h"
#include "support/game_test.h"
#include "texts/Translater.h"

namespace {

constexpr auto cross = "buy_new_kirka_cross";
constexpr auto green_button = "buy_new_kirka_card_button_green";
constexpr auto green_arrow = "button_worker";

class Bot : public GameTest {
protected:
    /// One visit to the game, and the eight hours until the next.
    void play_a_sitting() {
        // A fatal failure leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_LT(++sittings, 100) << "the game does not get on";
        // Digging and selling come first, since the hires and upgrades below are paid from what
        // they bring in.
        dig_and_sell();
        hire();
        upgrade_pickaxe(1, "kirka_70");
        for (int round = 0; round < 3; ++round) upgrade_pickaxe(2, green_arrow);
        upgrade_gems();

        restart(8 * ms_per_hour);
        press_play();
        seconds(2.6);
        // Tapped only if present, as not every return to the game shows a window.
        tap_if_shown("Ok");
    }

    void reset_if_it_triples_the_pearls() {
        tap_tab(1);
        tap("perl");
        // With no pearls a reset needs a total above 10, with 100 pearls one above 310. The added
        // 10 prevents resets for next to nothing at the start.
        const bool worth_it = L_prestige::total_count_prestige > 3 * L_prestige::balance() + 10;
        tap(worth_it ? "Reset" : "Cancel");
        resets += worth_it ? 1 : 0;
    }

    int sittings = 0;
    int resets = 0;

private:
    bool tap_if_shown(std::string_view name) {
        if (!shows(name)) return false;
        tap(name);
        return true;
    }

    void dig_and_sell() {
        tap_tab(1);
        // The button's place is looked up once and then used for all forty taps.
        const Point dig = find("Dig!").centre();
        for (int taps = 0; taps < 40; ++taps) tap_at(dig);
        tap_tab(4);
        tap("Sell all");
    }

    void hire() {
        tap_tab(2);
        // Stops after three hires, or sooner when the button is gone.
        for (int hires = 0; hires < 3 && tap_if_shown("scr2_bottom_button"); ++hires) {
            // An ordinary hire opens no further screen. Otherwise the free worker's screen gets
            // 2.6 seconds to appear before it is accepted.
            if (main_param::get_free_worker_scr == 0) continue;
            seconds(2.6);
            tap(text(Text::free_worker_accept));
            tap("Ok");
        }
    }

    /// Opens the shop by a button of a tab and takes the best pickaxe on offer in its first two rows.
    void upgrade_pickaxe(int tab, std::string_view opener) {
        tap_tab(tab);
        // Without the opener there is no shop to close, so the visit ends here.
        if (!tap_if_shown(opener)) return;
        drag(design_point(320, 170), 0, 280);
        tap_if_shown(text(Text::buy_max_pickaxes));
        drag(design_point(320, 420), 0, -235);
        // When nothing is on offer the shop is closed by its cross, as it would otherwise stay
        // open over the tabs.
        if (!tap_if_shown(green_button)) tap(cross);
    }

    void upgrade_gems() {
        tap_tab(3);
        // The count goes up only after a tap that found an arrow, so the loop ends at 20 levels or
        // when no arrow is left.
        for (int levels = 0; levels < 20 && tap_if_shown(green_arrow);) ++levels;
    }
};

TEST_F(Bot, GetsFromANewGameToAWorkingFactory) {
    start();
    // Both goals must be met: 5000 pearls and the pickaxe at index 9.
    while (L_prestige::balance() < 5000 || Kirka::open_kirk[9] == 0) {
        ASSERT_NO_FATAL_FAILURE(play_a_sitting());
        reset_if_it_triples_the_pearls();
    }
    EXPECT_GE(resets, 2);

    tap_tab(5);
    tap(text(Text::buy_essences));
    // Buys at most five sets and stops early once ten essences of the first kind are there.
    for (int sets = 0; sets < 5 && L_essenc::essenc_array[1].count < 10; ++sets) {
        tap("Buy", 0);
        tap("Close");
    }
    tap(cross);

    tap_tab(6);
    tap(factory_art::workshops_icon);
    tap("Activate workshop");
    ASSERT_EQ(Factory_logick::open_tseh, 1);
    while (Factory_logick::level_of_factory == 0) ASSERT_NO_FATAL_FAILURE(play_a_sitting());
    EXPECT_GT(Factory_logick::total_money_earned, 0);
    // Puts the two counts into the test report, where a change in the game's pace can be seen.
    RecordProperty("sittings", sittings);
    RecordProperty("resets", resets);
}

}  // namespace
