/*
 * Advances a test clock, calls the idle check by hand and compares what it credits with
 * hand-worked totals for gems, meteors, factory money and licences. The game state is static, so a
 * case sets fields directly, returns after a chosen absence, and reads the results from the same
 * fields and from the recorded screens. A second group checks the gem bundle, which is worth some
 * hours of digging.
 */
#include <gmock/gmock.h>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Kirka.h"
#include "Logic/L_bonus.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_new_gem_idle.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/planet/L_planet.h"
#include "Logic/show_res.h"
#include "shell/Main_state.h"
#include "support/recorded_screens.h"
#include "support/rules_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Away = L_new_gem_idle;

class TimeAway : public RulesTest {
protected:
    void return_after(double ms) {
        pass(ms);
        Away::check();
    }

    RecordedScreens screens;
    people_array_item& worker = L_scr_2::peoples_array[0];
};

// Ten seconds away opens no screen but is not lost: the next return reports the full hour, not an
// hour less 10 s. Checking again with no time passed leaves the worker at 600 gems, so nothing is
// paid twice.
TEST_F(TimeAway, MissedDigsAreCreditedOnceInOneLump) {
    hire(1);
    ++L_scr_2::open_people;  // A worker who has not started yet gets nothing.
    return_after(10'000);
    EXPECT_THAT(screens.take(), IsEmpty());

    return_after(ms_per_hour - 10'000);
    EXPECT_THAT(screens.take(), ElementsAre("away"));
    EXPECT_EQ(Away::visible_it, 1);
    EXPECT_EQ(Away::delta_time, ms_per_hour);
    EXPECT_EQ(Away::new_gem[1], 600);
    EXPECT_EQ(worker.gem[2], 36);
    EXPECT_TRUE(show_res::is_revealed(2));
    EXPECT_EQ(L_scr_2::peoples_array[1].last_timer, 0);

    return_after(0);
    EXPECT_EQ(worker.gem[1], 600);
    EXPECT_EQ(Away::visible_it, 0);

    host.random.fixed = 0;
    run_frames(300, 20);
    EXPECT_EQ(worker.new_gem, 2) << "back at work within two periods";
}

TEST_F(TimeAway, BonusesEnterAsExpectedShares) {
    hire(1, 54);
    L_scr_3::gem_bonus_count[52] = 1;
    L_mine_update::temp_percents = 50;
    L_prestige::crit_bonus_find = 2;   // 10 % ...
    L_prestige::crit_bonus_count = 2;  // ... of +100 % count as x 1.2.
    L_planet::level(Amulet::sedna) = 5;
    L_planet::level(Amulet::mars) = 1;
    Kirka::es_kirk_array[54] = 11;
    return_after(ms_per_hour);
    // The factors multiply to 1,036,800. The comparison is exact, with no tolerance for rounding.
    EXPECT_EQ(Away::new_gem[53], 180 * 2 * 1.5 * 2 * 1.2 * 800);
    EXPECT_EQ(Away::total_meteor, 1080);
    EXPECT_EQ(L_planet::meteor, 1080);
    EXPECT_THAT(screens.take(), ElementsAre("away"));
}

TEST_F(TimeAway, TheFactoryWorksWhatWasFoundMeanwhile) {
    hire(1);
    Factory_logick::open_tseh = 1;
    Factory_logick::ef();
    // A leftover from an earlier tick, which must not enter the sum: the result is 7200, not 7299.
    Factory_logick::total_earn_in_this_tic = 99;
    return_after(ms_per_hour);
    EXPECT_EQ(Away::factory_money, 36 * 200);
    EXPECT_THAT(screens.take(), ElementsAre("factory", "away"));
}

TEST_F(TimeAway, LicencesComeTwiceADayAndAtMostFiveAtOnce) {
    struct Case {
        double hours_on_clock;
        int licences;
        double hours_left_on_clock;
    };
    pass(11'000);
    // A licence uses up 12 hours: 59 hours give 4 and leave 59 - 48 = 11. At the cap the remainder
    // is dropped, so 61 hours leave 0, not 1. A clock set 30 hours ahead is left as it is.
    for (const Case& c : {Case{-30, 0, -30}, Case{11, 0, 11}, Case{26, 2, 2}, Case{59, 4, 11}, Case{61, 5, 0},
                          Case{9000, 5, 0}}) {
        SCOPED_TRACE(c.hours_on_clock);
        L_mine_update::papers_now = 1;
        L_mine_update::time_last_paper = Main_state::now_date_time - c.hours_on_clock * ms_per_hour;
        Away::check();
        EXPECT_EQ(L_mine_update::papers_now, 1 + c.licences);
        EXPECT_EQ(Main_state::now_date_time - L_mine_update::time_last_paper,
                  c.hours_left_on_clock * ms_per_hour);
        EXPECT_EQ(Away::visible_it, 0);
    }
}

using Bundle = RulesTest;

TEST_F(Bundle, HoursOfDigsArePaidInTheHighestRevealedKind) {
    hire(1);
    show_res::reveal(2);
    host.random.queued = {0, 0.75};
    L_bonus::calculate_gem(3);
    EXPECT_EQ(L_bonus::show_r, 2);
    // 450 + 135 + 1 = 586 gems. The worker's own store stays at 0, so working out a bundle does
    // not bank the digs.
    EXPECT_EQ(L_bonus::count_gem, 900 / 2 + 135 + 1);
    EXPECT_EQ(L_scr_2::peoples_array[0].gem[1], 0);

    L_prestige::reset_and_get_prestige();
    show_res::reveal(1);
    L_bonus::calculate_gem(3);
    EXPECT_EQ(L_bonus::show_r, 2);
    EXPECT_EQ(L_bonus::count_gem, 1);
}

}  // namespace
