/*
 * Plays one long game from the first dig to a prestige reset and a restart, to show that the
 * stages connect. Money is never set: dig_until earns it by digging and selling, and the purchases
 * between its calls spend it. The globals are read to confirm what the taps did.
 */
#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "shell/main_param.h"
#include "support/game_test.h"

namespace {

/// Plays from a new game with taps alone; the state is only read.
class MainRoad : public GameTest {
protected:
    void dig_until(double money) {
        // The limit of 3000 rounds, or 150'000 digs, ends the loop if income stalls.
        for (int round = 0; round < 3000 && main_param::total_many < money; ++round) {
            tap_tab(1);
            const Point dig = find("Dig!").centre();
            for (int taps = 0; taps < 50; ++taps) game->tap(dig);
            tap_tab(4);
            tap("Sell all");
        }
        // A fatal assertion returns from this helper alone; the test that called it carries on.
        ASSERT_GE(main_param::total_many, money);
    }
};

TEST_F(MainRoad, LeadsFromTheFirstDigToPearlsThatOutliveARestart) {
    start();
    dig_until(2500);
    tap_tab(1);
    tap("kirka_70");
    tap("2.50K$");
    EXPECT_EQ(main_param::my_kirka, 2);

    dig_until(20'000);
    tap_tab(2);
    tap("100$");
    tap("600$");
    tap("button_worker", 1);
    // Gives the second worker a better pickaxe, while the first keeps his.
    tap("2.50K$");
    EXPECT_EQ(L_scr_2::peoples_array[1].kirka_level, 2);
    EXPECT_TRUE(shows("kirka1") && shows("kirka2"));

    tap_tab(3);
    tap("button_worker", 0);
    EXPECT_EQ(L_scr_3::gem_bonus_count_upgrade_count[0], 1);

    tap_tab(4);
    tap("auto sell \rat any price");
    seconds(20);
    EXPECT_GT(L_scr_2::peoples_array[1].get_many, 0);

    dig_until(200'000);
    tap_tab(1);
    tap("kirka_70");
    tap("buy_new_kirka_card_button_green");
    EXPECT_EQ(main_param::my_kirka, 3);
    dig_until(5e7);
    tap_tab(1);
    tap("perl");
    seconds(0.2);
    tap("Reset");
    // At least five are needed, because the upgrade bought next costs five.
    const double pearls = L_prestige::balance();
    EXPECT_GE(pearls, 5);
    EXPECT_EQ(L_scr_2::open_people, 0);
    EXPECT_EQ(main_param::my_kirka, 1);

    tap_tab(3);
    tap("perl_s");
    tap("button_upgrade_scr3_el", 1);
    dig_until(100);
    tap_tab(2);
    tap("100$");
    const std::string worker = L_scr_2::peoples_array[0].name;
    const double money = main_param::total_many;

    restart();
    press_play();
    tap_tab(2);
    EXPECT_TRUE(shows(worker) && shows("kirka2"));
    EXPECT_EQ(main_param::total_many, money);
    EXPECT_EQ(L_prestige::balance(), pearls - 5);
    tap_tab(4);
    // The switch to sell at any price, set before the reset, has outlasted both the reset and the
    // restart.
    EXPECT_EQ(find("scr4_button_down_active").bounds, find("scr4_button_down", 2).bounds);
}

}  // namespace
