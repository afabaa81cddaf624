/*
 * Checks how lifetime earnings become pearls and what a prestige reset clears or keeps.
 * calculate_prestige() works out the pearl total from earnings, pearls in hand and pearls spent;
 * reset_and_get_prestige() pays it out and starts a new run, so the tests call them in that order.
 * Several cases sit at the top of the double range, where squares overflow.
 */
#include <gmock/gmock.h>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Kirka.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_new_gem_idle.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/L_scr_4.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "Logic/show_res.h"
#include "Logic/total_res.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "support/recorded_screens.h"
#include "support/rules_fixture.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using Prestige = RulesTest;

constexpr double largest = std::numeric_limits<double>::max();

TEST_F(Prestige, PearlsFollowTheLifetimeEarnings) {
    struct Case {
        double earned, in_hand, spent, pearls, earned_after;
    };
    // The count is sqrt(earned / 1e6 + spent^2) - spent - 2, rounded down, and starts above
    // earnings of 1e7. For 1.44e8 that is 12 - 2 = 10, and with 5 spent sqrt(144 + 25) - 5 - 2 =
    // 6. If more pearls are in hand than this gives, they stand and the earnings are raised to
    // match: (15 + 5)^2 x 1e6 = 4e8, limited to the largest double.
    for (const Case& c :
         {Case{1e7, 4, 0, 0, 1e7}, Case{1e7 + 1, 0, 0, 1, 1e7 + 1}, Case{1.44e8, 0, 0, 10, 1.44e8},
          Case{1.44e8, 0, 5, 6, 1.44e8}, Case{1.44e8, 15, 5, 15, 4e8}, Case{0, -3, 5, 0, 0},
          // At the top of the range. In all but the first the square of the pearls spent overflows.
          Case{largest, 0, 0, 1.3407807929942597e151, largest},
          Case{largest, 0, 1e154, 8.988461634769286e147, largest}, Case{1e10, 0, 1e200, 0, 1e10},
          Case{1e10, 1.7e308, 1.7e308, 1.7e308, largest}}) {
        SCOPED_TRACE(c.pearls);
        main_param::total_earned_many = c.earned;
        L_prestige::now_count_prestige2 = c.in_hand;
        L_prestige::spend_count_prestige = c.spent;
        L_prestige::calculate_prestige();
        EXPECT_EQ(L_prestige::total_count_prestige, c.pearls);
        EXPECT_EQ(main_param::total_earned_many, c.earned_after);
    }
}

TEST_F(Prestige, SaturnsEstimateOverflowsAtTheTopOfTheRangeAndAResetStillBringsThePearls) {
    struct Case {
        double earned, in_hand, spent, at_least;
    };
    for (const Case& c :
         {Case{largest, 0, 1e154, 8.988461634769286e147}, Case{1e10, 1.7e308, 1.7e308, 1.7e308}}) {
        main_param::total_earned_many = c.earned;
        L_prestige::now_count_prestige2 = c.in_hand;
        L_prestige::spend_count_prestige = c.spent;
        L_planet::level(Amulet::saturn) = 1;
        L_prestige::calculate_prestige();
        L_prestige::reset_and_get_prestige();
        // Needed beside the next check, which infinity would pass.
        EXPECT_TRUE(std::isfinite(L_prestige::now_count_prestige2)) << c.spent;
        EXPECT_GE(L_prestige::now_count_prestige2, c.at_least) << c.spent;
    }
}

TEST_F(Prestige, SaturnRaisesTheGainButAWholeResultLosesAPearl) {
    struct Case {
        int saturn;
        double before, after;
    };
    // Earnings are worth 102 - 2 = 100 pearls, and Saturn adds 10 % to the gain. From 5 pearls, 5
    // + 95 x 1.1 = 109.5 rounds down to 109; from 0 and from 90 the results 110 and 101 are whole
    // and lose one. With 120 in hand nothing is gained and nothing lost.
    for (const Case& c :
         {Case{0, 5, 100}, Case{1, 0, 109}, Case{1, 5, 109}, Case{1, 90, 100}, Case{1, 120, 120}}) {
        L_planet::level(Amulet::saturn) = c.saturn;
        main_param::total_earned_many = 102 * 102 * 1e6;
        L_prestige::now_count_prestige2 = c.before;
        L_prestige::calculate_prestige();
        L_prestige::reset_and_get_prestige();
        EXPECT_EQ(L_prestige::now_count_prestige2, c.after) << c.before;
    }
}

TEST_F(Prestige, AResetClearsTheRunAndKeepsTheRest) {
    set_up_late_game();
    Main_state::ads_mode = 1;
    main_param::big_numbers_sposob_otobrajenia = 1;
    scr2_sprite_state::no_worker = 1;
    L_new_gem_idle::visible_it = 1;
    const double old_price = L_scr_4::array_price_all_gem_now[1];
    // Created after the setup, so that it records the reset alone.
    RecordedScreens screens;

    L_prestige::reset_and_get_prestige();

    EXPECT_EQ(main_param::total_many, 5e11);
    // The label is formatted in the number style chosen above, so it must be compared through the
    // same formatter.
    EXPECT_EQ(L_card_p::at(PearlUpgrade::start_money, L_prestige::start_many).label,
              q::get_string_many(5e11));
    EXPECT_EQ(main_param::my_kirka, L_prestige::start_kirka);
    EXPECT_EQ(L_scr_2::open_people, L_prestige::free_worker);
    EXPECT_EQ(scr2_sprite_state::bonus_worker + scr2_sprite_state::no_worker, 0);
    // The free worker still has pickaxe 1, as it takes the start pickaxe on its first dig.
    EXPECT_EQ(L_scr_2::peoples_array[0].kirka_level, 1);
    total_res::calculate();
    EXPECT_THAT(total_res::gem_array, Each(0));
    EXPECT_THAT(L_scr_3::gem_bonus_count, Each(0));
    EXPECT_EQ(show_res::highest_revealed(), 0);
    // The pearls just paid out raise the mean prices.
    EXPECT_GT(L_scr_4::array_price_all_gem_now[1], old_price);
    EXPECT_EQ(L_new_gem_idle::visible_it, 0);
    EXPECT_EQ(main_param::click_prestig, 1);
    // ElementsAre also fixes the order of these screen updates.
    EXPECT_THAT(screens.take(), ElementsAre("workers list", "scroll", "cards", "new run"));
    EXPECT_THAT(names_of(host.take_events(), platform::OutgoingEvent::Kind::advert),
                ElementsAre("interstitial"));

    // From here on come the things that outlive a run: lifetime earnings, mine levels, pickaxes,
    // amulets and the factory.
    EXPECT_EQ(main_param::total_earned_many, 8e40);
    EXPECT_GT(L_mine_update::mine_updates_levels_array[1], 0);
    EXPECT_EQ(Kirka::open_kirk[54], 1);
    EXPECT_GT(L_planet::level(Amulet::moon), 0);
    EXPECT_GT(Factory_logick::level_of_tseh_array[1], 0);
}

}  // namespace
