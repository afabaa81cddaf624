/*
 * Tests the two upgrade lists on the third tab, one paid with money and one with pearls. Levels
 * and balances are arranged in the globals, a purchase is made by tapping, and the card texts and
 * remaining balances show its effect. The expected texts depend on the current levels, so the
 * order of purchases within a test matters. The buttons of the money list follow a periodic market
 * tick, while a purchase refreshes them at once.
 */
#include "Logic/L_prestige.h"
#include "Logic/L_scr_3.h"
#include "Logic/show_res.h"
#include "shell/main_param.h"
#include "support/game_test.h"

namespace {

using platform::EventParams;
using testing::IsSupersetOf;
using GemUpgrades = GameTest;

constexpr auto gem_card = "card_upgrade_scr3_el_56";
constexpr auto gem_button = "button_worker";
constexpr auto pearl_button = "button_upgrade_scr3_el";

class PearlUpgrades : public GameTest {
protected:
    void open() {
        tap_tab(3);
        tap("perl_s");
    }

    /// The texts at the top and at the bottom of the list.
    std::vector<std::string> texts_of_all_cards() {
        // Cards visible in both positions are listed twice, so callers test for contained texts
        // and not for an exact list.
        std::vector<std::string> all = texts();
        drag(design_point(320, 358), 0, -200);
        for (const std::string& text : texts()) all.push_back(text);
        return all;
    }
};

TEST_F(GemUpgrades, SellLevelsInTheChosenMode) {
    start([] {
        show_res::reveal(1);
        show_res::reveal(2);
        main_param::total_many = 12'000;
    });
    tap_tab(3);
    EXPECT_EQ(find_all(gem_button).size(), 2);
    tap(gem_button, 0);
    // The level costs 5,000 of the 12,000. The next prices are 7,500 and 10,000, both above the
    // 7,000 left, so no button may remain.
    EXPECT_EQ(main_param::total_many, 7000);
    EXPECT_THAT(texts(), IsSupersetOf({"+2 mining bonus (2) ", "7.50K$", "+1 mining bonus (1) ", "10K$"}));
    EXPECT_FALSE(shows(gem_button));

    main_param::total_many = 1e6;
    tap("x10");
    EXPECT_EQ(find("x10_button_active").bounds, find("x10_button", 1).bounds);
    // Level n adds n gems per find. Ten levels on top of the first therefore add 2 + 3 + ... + 11
    // = 65, and with the 2 already reached a find brings 67.
    EXPECT_TRUE(shows("+65 mining bonus (2) "));
    tap(gem_button);
    EXPECT_EQ(L_scr_3::gems_per_find(1), 67);

    L_prestige::reset_and_get_prestige();
    show_res::reveal(1);
    frames(1);
    tap_tab(3);
    // The reset returns the level to 0 but keeps the x10 mode: 1 + 2 + ... + 10 = 55.
    EXPECT_TRUE(shows("+55 mining bonus (1) "));
}

TEST_F(GemUpgrades, CardsAndButtonsFollowAtTheMarketTick) {
    start();
    tap_tab(3);
    show_res::reveal(1);
    main_param::total_many = 5000;
    // One second is too early for the tick; after 3.1 seconds in total the button is there.
    seconds(1);
    EXPECT_FALSE(shows(gem_button));
    seconds(2.1);

    // The button still stems from the tick when 5,000 were at hand. The tap has to check the money
    // again, sell nothing and take the outdated button away.
    main_param::total_many = 4999;
    tap(gem_button);
    EXPECT_EQ(L_scr_3::level(1), 0);
    EXPECT_FALSE(shows(gem_button));
}

TEST_F(GemUpgrades, TheListSkipsOutgrownKindsAndReopensAtTheTop) {
    start([] {
        main_param::my_kirka = 9;
        for (int kind = 1; kind <= 15; ++kind) show_res::reveal(kind);
    });
    tap_tab(3);
    const int top = find(gem_card, 0).bounds.y;
    // Kinds 1 to 4 are outgrown with pickaxe 9, so the list begins at kind 5 although all fifteen
    // are revealed.
    EXPECT_FALSE(shows("res4"));
    EXPECT_EQ(find("res5").bounds.y, top + 3);

    drag(design_point(320, 350), 0, -200);
    EXPECT_EQ(find(gem_card).bounds.y, top + 250 - 59);
    // Choosing the tab again puts the list back to its top, where kind 5 is in view.
    tap_tab(3);
    EXPECT_TRUE(shows("res5"));
}

TEST_F(PearlUpgrades, CardsShowTheNextStep) {
    start();
    open();
    EXPECT_THAT(
        texts_of_all_cards(),
        IsSupersetOf({"0 --> 2.50K$", "Pickaxe number: 1 --> 2", "Free workers: 0 --> 1",
                      "Speed (seconds): 3 --> 2.75", "1 --> 1.3 times cheaper", "Mining bonus: +0 --> 20%",
                      "Chance: 0 --> 5%", "Quantity: +25 --> 50%", "+0 --> +5%", "+0 --> +25%"}));
    EXPECT_FALSE(shows(pearl_button));
}

TEST_F(PearlUpgrades, CompleteCardsShowTheirValueAndSellNothing) {
    start([] {
        // Adding keeps the starting values. The start pickaxe begins at 1, rises by 45 to 46 and
        // is then taken back by one, which leaves a single purchase open. The tap below makes that
        // purchase, and no button may remain.
        for (int upgrade = 1; upgrade <= pearl_upgrade_count; ++upgrade) {
            L_prestige::level_field(PearlUpgrade{upgrade}) += L_card_p::count_of_levels;
        }
        --L_prestige::start_kirka;
        L_prestige::now_count_prestige2 = 1e200;
    });
    open();
    tap(pearl_button);
    EXPECT_FALSE(shows(pearl_button));
    EXPECT_THAT(texts_of_all_cards(),
                IsSupersetOf({"Pickaxe number: 46", "Speed (seconds): 0.28", "Chance: 99%", "+ 620%", "45",
                              "Everything is upgraded"}));
    EXPECT_THAT(texts_of_all_cards(), testing::Each(testing::Not(testing::HasSubstr("times cheaper"))));
}

// The 2 own and 3 bonus pearls together pay the price of 5. The whole price is taken from the own
// count, which goes to -3, and the screen shows -3 + 3 = 0. A negative count is therefore a valid
// state here.
TEST_F(PearlUpgrades, BonusPearlsHelpToBuyABetterStartPickaxe) {
    start([] {
        L_prestige::now_count_prestige2 = 2;
        L_prestige::bonus_count_prestige = 3;
    });
    open();
    EXPECT_EQ(find_all(pearl_button).size(), 3);
    tap(pearl_button, 1);
    // The new start pickaxe is also put into the player's hands at once, not just after the next
    // reset.
    EXPECT_EQ(main_param::my_kirka, 2);
    EXPECT_EQ(L_prestige::now_count_prestige2, -3);
    EXPECT_EQ(L_prestige::spend_count_prestige, 5);
    EXPECT_TRUE(shows("Now you have:  0") && shows("Pickaxe number: 2 --> 3") && !shows(pearl_button));

    const auto events = take_events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].name, "Prestige");
    EXPECT_EQ(events[0].params, (EventParams{{"caption", "start_kirka"}, {"nomer", 2.0}}));

    tap("Go to the \r\"prestige\" tab");
    EXPECT_THAT(take_analytics(), testing::Contains("scr3_pres_button_goto_prestige"));
    EXPECT_TRUE(shows("Reset"));
}

TEST_P(Tour, Upgrades) {
    start_tour([] {
        show_res::reveal(1);
        show_res::reveal(2);
        main_param::total_many += 6000;
        L_prestige::now_count_prestige2 += 10;
        if (GetParam().late_game) {
            // 44 is one level short of complete, so these cards still offer a last step beside the
            // completed meteor card.
            L_prestige::bonus_click = L_prestige::sale_kirk = L_prestige::crit_bonus_count = 44;
            L_prestige::bonus_meteor = L_card_p::count_of_levels;
        }
    });
    tap_tab(3);
    if (GetParam().late_game) tap("x100");
    inspect("gem_upgrades");
    tap("perl_s");
    inspect("pearl_upgrades");
    drag(design_point(320, 358), 0, -200);
    inspect("pearl_upgrades_end");
}

}  // namespace
