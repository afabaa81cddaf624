/*
 * Plays the factory on tab 6 by taps: workshops, level bonuses, workers and their efficiency, and
 * the earnings report. A test usually begins with visit, which sets the workshops and pearls and
 * opens one page; after that, figures written into the model need time or a fresh opening of the
 * page before the screen is read. Prices, levels and averages are checked as shown texts, and the
 * model confirms what the screen cannot. The Tour test goes through the pages once and calls
 * inspect at each.
 */
#include "Game/Jevel_factory/Factory_page.h"
#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Kirka.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/screen_state.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "support/game_test.h"

namespace {

namespace art = factory_art;
using testing::Contains;
using testing::IsSupersetOf;
using Model = Factory_logick;

constexpr auto cross = "buy_new_kirka_cross";
constexpr auto upgrade_arrow = "button_upgrade_scr3_el";
constexpr auto buy_arrow = "button_worker";

class Factory : public GameTest {
protected:
    /// Starts a game with so many workshops and pearls, and opens the page with that icon.
    void visit(std::string_view icon, int workshops = 0, double pearls = 0) {
        // The lambda captures the arguments by reference, so start has to run it before visit
        // returns.
        start([&] {
            Kirka::open_kirk[9] = 1;
            Model::open_tseh = workshops;
            L_prestige::now_count_prestige2 = pearls;
        });
        tap_tab(6);
        tap(icon);
    }

    // Taps no icon after the tab, so the caller gets the page that tab 6 opens on; the level bonus
    // test finds Get bonus there directly.
    void come_back() {
        restart();
        press_play();
        tap_tab(6);
    }

    void dismiss(std::string_view message) {
        EXPECT_THAT(texts(), Contains(message));
        tap("Ok");
    }
};

TEST_F(Factory, AWorkshopIsOpenedEarnsFromTheWorkersGemsAndIsReported) {
    visit(art::workshops_icon);
    // Nine of kind 1 is one short, and the fifty of kind 2 must not make up for it.
    L_essenc::essenc_array[1].count = 9;
    L_essenc::essenc_array[2].count = 50;
    tap("Activate workshop");
    dismiss("You don't have enough essences.");

    L_essenc::essenc_array[1].count = 10;
    tap("Activate workshop");
    EXPECT_EQ(L_essenc::essenc_array[1].count, 0);
    EXPECT_THAT(texts(), IsSupersetOf({"Ring manufacture Level 1", "4 per sec", "Earrings manufacture"}));
    EXPECT_TRUE(shows("jewellery1") && shows("ess2_50"));

    // Switched off so that the automatic sale does not compete with the workshop for the gems
    // given to the worker below.
    scr4_sprite_state::auto_sell_best_prise = 0;
    L_scr_2::open_people = 1;
    L_scr_2::peoples_array[0].gem[2] = 1000;
    seconds(2.2);
    EXPECT_TRUE(shows("800"));
    const std::string earned = q::get_string_many(Model::count_of_total_earn_array[1]);

    tap(art::report_icon);
    // The sum appears once among the totals and a second time in the product report, on the row of
    // the one workshop that has earned.
    EXPECT_EQ(find_all(earned).size(), 1);
    tap(text(Key::show_product_report));
    EXPECT_EQ(find_all(earned).size(), 2);
    EXPECT_TRUE(shows("Ring") && !shows("Earrings"));

    come_back();
    tap(art::report_icon);
    EXPECT_EQ(find_all(earned).size(), 1);
}

TEST_F(Factory, ALevelBonusOfferSurvivesARestartAndEachLevelGivesOne) {
    visit(art::general_icon);
    EXPECT_TRUE(shows("0/100") && !shows("Get bonus"));
    Model::count_of_total_make_items_array[1] = 850;
    seconds(1.1);
    // The levels passed took 100 and 300 items: 850 - 400 = 450 towards the next 900. Two levels
    // also mean two bonuses, both collected below.
    EXPECT_TRUE(shows("450/900"));
    // The bar at half its length, for 450 of 900.
    EXPECT_EQ(find(art::bar_fill).bounds.width, 183);

    // These numbers decide the offer drawn at the first opening. The dialog is then closed and the
    // game restarted, and the same three bonuses must come back instead of a new draw.
    game->host.random.queued = {0.8, 0, 0.3, 0.8};
    tap("Get bonus");
    const std::string income = "Rise of factory income by 40% \r(Best upgrade)";
    tap(cross);
    come_back();
    tap("Get bonus");
    // The c_str call keeps the list to one element type; a std::string among literals would stop
    // the template from deducing it.
    EXPECT_THAT(texts(), IsSupersetOf({"Maximum amount of workers +60", income.c_str(),
                                       "Rise of workshop operation speed by 20%"}));
    tap(income);
    EXPECT_THAT(texts(), Contains(testing::HasSubstr("cost 2.4 times more")));

    tap("Get bonus");
    tap_at(design_point(125, 200));
    EXPECT_FALSE(shows("Get bonus"));
}

TEST_F(Factory, AWorkshopIsUpgradedBothWays) {
    visit(art::workshops_icon, 1, 1100);
    tap("Workshop management");
    tap(upgrade_arrow, 0);
    EXPECT_TRUE(shows("02:00:00") && !shows("Upgrade for 1K pearls and 2 hour"));
    // With the timed upgrade running, the remaining arrow is the instant one. The 1100 pearls
    // cover both, but not the next instant upgrade at 1K.
    tap(upgrade_arrow);
    EXPECT_THAT(texts(), IsSupersetOf({"Ring manufacture Level 2", "Upgrade for 1K pearls instantly",
                                       "Upgrade influence speed. Now the speed bonus is 120%"}));
    tap(upgrade_arrow);
    dismiss("You don't have enough pearls. You need 1K");
    // 7200 - 3650 seconds leaves 59:10, and the time already run makes it 59:09.
    skip(3'650'000);
    EXPECT_TRUE(shows("00:59:09"));

    tap(cross);
    tap_tab(1);
    // 3650 + 3600 seconds is past the two hours, so the upgrade completes with the dialog closed
    // and another tab open.
    skip(ms_per_hour);
    EXPECT_EQ(Model::level_of_tseh_array[1], 2);
}

TEST_F(Factory, ATimedUpgradeWaitsForItsOwnWorkshopsDialog) {
    visit(art::workshops_icon, 2, 1000);
    tap("Workshop management", 0);
    tap(upgrade_arrow, 0);
    tap(art::workshops_icon);
    tap("Workshop management", 1);
    // The dialog opened last is now the second workshop's. The first one's upgrade therefore stays
    // pending, even nine hours on, until its own dialog is opened. In the test above the last
    // dialog was the upgrading workshop's own, and there the upgrade finished without reopening
    // it.
    tap(cross);
    skip(9 * ms_per_hour);
    EXPECT_TRUE(shows("Ring manufacture Level 1"));
    tap("Workshop management", 0);
    EXPECT_TRUE(shows("Ring manufacture Level 2") && shows("Upgrade for 15K pearls and 2 hour"));
}

TEST_F(Factory, HiringStopsAtTheCap) {
    visit(art::personnel_icon, 0, 1e9);
    tap("Hire people");
    EXPECT_THAT(texts(), IsSupersetOf({"Price: 10K", "Price: 500", "Maximum amount of workers: 100"}));
    for (const int offer : {0, 0, 0, 0, 1, 1, 1, 1, 1}) tap(buy_arrow, offer);
    EXPECT_TRUE(shows("Now 100 people work at the factory. Their average efficieny is 35%"));
    // At the cap both offers are refused, and the sum spent below shows that the refusals cost
    // nothing.
    for (const int offer : {0, 1}) {
        tap(buy_arrow, offer);
        dismiss(text(Key::worker_limit_reached));
    }
    // The first offer rises tenfold with each purchase: 10K + 100K + 1M + 10M. The second rises
    // eightfold: 500 + 4K + 32K + 256K + 2048K.
    EXPECT_EQ(L_prestige::spend_count_prestige, 11'110'000 + 2'340'500);
    tap(cross);
    EXPECT_TRUE(shows("100 people work at the factory") && !shows("Employment"));
}

TEST_F(Factory, EffectivenessIsRaisedThreeWays) {
    visit(art::personnel_icon, 0, 1100);
    tap("Rise effieciency");
    tap(buy_arrow, 0);
    // The first offer wants money, so the pearls at hand do not help.
    dismiss("You don't have enough money");
    main_param::total_many = 1000;
    for (const int offer : {0, 1, 2}) tap(buy_arrow, offer);
    // The 1000 of money and 1100 pearls pay for exactly one purchase of each offer.
    EXPECT_EQ(main_param::total_many + L_prestige::now_count_prestige2, 0);
    EXPECT_THAT(texts(),
                IsSupersetOf({"Price: 20K $", "Price: 10K", "Price: 500", "Work efficiency is 37%"}));
}

TEST_F(Factory, TheEffectivenessDialogRoundsDownWhereThePageRoundsToTheNearest) {
    visit(art::personnel_icon);
    // The averages here and in the hiring test fit 20% for a normal worker and 50% for a prof one:
    // (30 * 20 + 10 * 50) / 40 = 27.5, which one place shows as 28 and the other as 27.
    Model::count_of_normal_worker = 30;
    Model::count_of_prof_worker = 10;
    tap(art::personnel_icon);
    tap("Rise effieciency");
    EXPECT_THAT(texts(),
                IsSupersetOf({"Work efficiency is 28%",
                              "Current efficiency 27%. Workshop operation speed depends on efficiency"}));
}

TEST_F(Factory, ItReopensAsItWasLeftWithFreshFigures) {
    visit(art::personnel_icon);
    tap("Hire people");
    tap_tab(1);
    // Changed while the tab is away with the hiring dialog open. On return the dialog must still
    // be there, with the price for ten such workers, 8 * 500 = 4K.
    Model::count_of_prof_worker = 10;
    tap_tab(6);
    EXPECT_TRUE(shows("Price: 4K"));

    tap(art::personnel_icon);
    EXPECT_FALSE(shows("Employment"));
    // The icon has already closed the dialog, so this cross closes the whole factory.
    tap(cross);
    EXPECT_FALSE(shows(art::tab));
}

TEST_F(Factory, BothListsScrollToTheLastWorkshop) {
    visit(art::workshops_icon, workshop_count);
    const auto scroll_to_end = [&] {
        // Asks for 1200 points in all, and the list has to stop at its own end.
        for (int drags = 0; drags < 6; ++drags) drag(design_point(60, 320), 0, -200);
    };
    scroll_to_end();
    EXPECT_EQ(find("jewellery11").bounds.y, 100 - 970 + 1016);
    EXPECT_FALSE(shows("Activate workshop"));

    tap(art::report_icon);
    tap(text(Key::show_product_report));
    scroll_to_end();
    // The last row rests at 246, a hundred points lower than the 146 on the workshops page.
    EXPECT_EQ(find("jewellery11").bounds.y, 100 - 970 + 1116);
}

TEST_P(Tour, Factory) {
    start_tour([] {
        Kirka::open_kirk[9] = 1;
        L_essenc::essenc_array[1].count = 10;
        L_prestige::now_count_prestige2 = 1e30;
    });
    seconds(1.1);
    tap_tab(6);
    inspect("factory_general");
    // Adds enough items to pass a level whatever the tour's starting count; the icon is tapped
    // again to show the result.
    Model::count_of_total_make_items_array[1] += 2 * Model::right_side_info_level;
    tap(art::general_icon);
    inspect("factory_level_gained");
    tap(text(Key::get_bonus));
    inspect("factory_bonus");

    tap(art::workshops_icon);
    inspect("factory_workshops");
    // A tour that starts with workshops already open skips the purchase.
    if (Model::open_tseh == 0) tap(text(Key::activate_workshop));
    for (int drags = 0; drags < 6; ++drags) drag(design_point(60, 320), 0, -200);
    inspect("factory_workshops_end");
    tap(art::workshop_button);
    inspect("factory_workshop");
    tap(upgrade_arrow, 0);
    inspect("factory_workshop_timed");

    tap(art::personnel_icon);
    inspect("factory_personnel");
    tap(text(Key::hire_people));
    inspect("factory_hiring");
    tap(cross);
    tap(text(Key::raise_efficiency));
    inspect("factory_effectiveness");

    tap(art::report_icon);
    inspect("factory_totals");
    tap(text(Key::show_product_report));
    inspect("factory_report");
}

}  // namespace
