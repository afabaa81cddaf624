/*
 * Checks digging by tap and by worker: which gem a roll finds, which bonuses multiply it, and when
 * workers dig as the clock moves. Taps go straight through L_scr_1::click, while workers dig
 * inside run_frames, which advances the scripted clock. Both use up queued random values in a
 * fixed order, so a queue has to match the rolls made. The later tests cover the reveal of gem
 * kinds and the kinds that lists skip.
 */
#include <gmock/gmock.h>

#include "Logic/Kirka.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "Logic/show_res.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "support/recorded_screens.h"
#include "support/rules_fixture.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Tap = scr1_sprite_state;

class Digging : public RulesTest {
protected:
    static void buy_every_bonus_for_kind_1() {
        L_scr_3::gem_bonus_count[0] = 3;                  // x 4
        L_mine_update::mine_updates_levels_array[5] = 1;  // x 1.10345
        // Has to follow the level above, since it turns mine levels into the multiplier that finds
        // use.
        L_mine_update::calculate();
        L_prestige::bonus_click = 1;           // taps x 1.2
        L_prestige::crit_bonus_find = 2;       // 10 % of finds x 1.25
        L_planet::level(Amulet::moon) = 2;     // taps x 1.5
        L_planet::level(Amulet::sedna) = 3;    // workers x 1.6
        L_planet::level(Amulet::neptune) = 1;  // essences x 1.1
        Kirka::es_kirk_array[1] = 1;           // x 2
    }

    // Taking the events empties the queue, so a call counts the sounds since the previous one.
    std::size_t sounds_played() {
        return names_of(host.take_events(), platform::OutgoingEvent::Kind::sound).size();
    }

    RecordedScreens screens;
    people_array_item& worker = L_scr_2::peoples_array[0];
};

TEST_F(Digging, APlainTapFindsOneGemOrNothing) {
    // 0.02 finds kind 2, and the 0 after it is the critical roll, which fails even so because the
    // chance is 0. The second tap rolls 0.53, just past the 53 % that pickaxe 1 covers, finds
    // nothing and makes no critical roll.
    host.random.queued = {0.02, 0, 0.53};
    L_scr_1::click();
    EXPECT_EQ(Tap::count_gem_click, 1);
    EXPECT_EQ(Tap::crit, 0);

    L_scr_1::click();
    EXPECT_EQ(Tap::count_gem_click, 0);
    EXPECT_EQ(Tap::nomber_gem_click, 2);
    EXPECT_EQ(L_scr_1::res[2], 1);
}

TEST_F(Digging, ATapTakesEveryBonusButTheWorkers) {
    buy_every_bonus_for_kind_1();
    // 2.2 is the essence factor 2 raised by Neptune's 1.1. Workers' 1.6 is absent, and the product
    // is about 17.48.
    const double plain = 4 * 1.10345 * 1.2 * 1.5 * 2.2;
    // Pairs of gem roll and critical roll. At a 10 % chance 0.1 just misses and 0.099 hits; the
    // last pair finds kind 2, which has neither the gem level nor the essence.
    host.random.queued = {0.5, 0.1, 0.5, 0.099, 0, 0.5};
    L_scr_1::click();
    EXPECT_NEAR(Tap::count_gem_click, plain, 1e-9);
    L_scr_1::click();
    EXPECT_EQ(Tap::crit, 1);
    EXPECT_NEAR(L_scr_1::res[1], plain + plain * 1.25, 1e-9);

    L_scr_1::click();
    EXPECT_NEAR(L_scr_1::res[2], 1.10345 * 1.2 * 1.5 * 1.1, 1e-9) << "Neptune acts on neutral slots too";
}

TEST_F(Digging, AWorkerTakesEveryBonusButTheTaps) {
    buy_every_bonus_for_kind_1();
    hire(1);
    host.random.queued = {0.5, 0.099};
    // One millisecond over the 3000 ms period, because a worker digs only after more than a full
    // period.
    run_frames(1, 3001);
    EXPECT_NEAR(worker.gem[1], 4 * 1.25 * 1.10345 * 1.6 * 2.2, 1e-9);
    EXPECT_TRUE(show_res::is_revealed(1));
    EXPECT_THAT(screens.take(), testing::IsSupersetOf({"worker 0 finds 1!", "progress"}));
}

TEST_F(Digging, MeteoritesShareTheRollOfTheGem) {
    main_param::my_kirka = 54;
    // A tap uses the gem roll, then an amount roll if that same gem roll is below the meteorite
    // chance of 40 %, then the critical roll. So 0.399 with 0.499 brings 1 meteorite, 0.4 brings
    // none and skips the amount, and 0 with 0.5 brings 2.
    host.random.queued = {0.399, 0.499, 0, 0.4, 0, 0, 0.5, 0};
    for (const auto& [kind, meteorites] : {std::pair{52, 1}, {52, 1}, {54, 3}}) {
        L_scr_1::click();
        EXPECT_EQ(Tap::nomber_gem_click, kind);
        EXPECT_EQ(L_planet::meteor, meteorites);
    }
    EXPECT_EQ(meteorit_main_menu_state::new_meteor, 2);
    EXPECT_THAT(screens.take(), ElementsAre("meteorites", "meteorites"));
}

TEST_F(Digging, AMeteoriteFindMayExceedAnyInt) {
    L_planet::level(Amulet::mars) = 100;
    L_prestige::bonus_meteor = 45;
    main_param::my_kirka = 54;
    hire(1, 54);
    host.random.fixed = 0.375;
    // Equals 9 x (1 + 2.75e10 / 100), Mars giving 2.75e10 % at level 100. The result is above
    // 2,147,483,647, the largest 32-bit int.
    const double find = 2'475'000'009;

    L_scr_1::click();
    EXPECT_EQ(L_planet::meteor, find);
    run_frames(1, 3001);
    EXPECT_EQ(L_planet::meteor, 2 * find);
}

TEST_F(Digging, WorkersDigOncePerFullPeriodAndCatchUpOneAFrame) {
    host.random.fixed = 0.5;
    // Keeps the market from selling the gems that are counted below.
    scr4_sprite_state::auto_sell_best_prise = 0;
    hire(1);
    const double start = worker.last_timer;
    run_frames(1, 3000);
    EXPECT_EQ(worker.gem[1], 0);
    EXPECT_EQ(main_param::now_time, start);

    // 6750 ms have now passed, or 2.25 periods. One frame makes one dig and shows the leftover
    // quarter as progress.
    run_frames(1, 3750);
    EXPECT_EQ(worker.gem[1], 1);
    EXPECT_EQ(worker.percent_polz, 0.25);
    EXPECT_EQ(main_param::now_time, start + 6750);
    // Frames without any time passing still work off the second period, and then stop, as no third
    // one is complete.
    run_frames(5, 0);
    EXPECT_EQ(worker.gem[1], 2);
    EXPECT_EQ(worker.last_timer, start + 6000);
}

TEST_F(Digging, AFreeWorkerStartsAtARandomPhaseAndTakesTheStartPickaxe) {
    L_prestige::start_kirka = 9;
    L_scr_2::open_people = 1;
    host.random.fixed = 0.25;
    run_frames(1);
    // The phase is the roll times 1000 ms: 0.25 gives a head start of 250 ms, so 2751 ms more just
    // exceed the period.
    EXPECT_EQ(worker.last_timer, Main_state::now_date_time - 250);
    EXPECT_EQ(worker.kirka_level, 1);
    run_frames(1, 2751);
    EXPECT_EQ(worker.kirka_level, 9);
    // Kind 7 is out of reach for pickaxe 1, so the start pickaxe is put in hand before the first
    // dig.
    EXPECT_EQ(worker.new_gem, 7);
    EXPECT_THAT(L_scr_2::peoples_array[449].name, StartsWith("# 450:"));
}

TEST_F(Digging, EveryWorkerResumesWithinTwoPeriodsOfTheClockGoingBack) {
    // Pickaxe 3 always finds something. With pickaxe 1 or 2 an empty dig could leave new_gem at 0
    // and look like a stalled worker.
    hire(50, 3);
    // Frames that divide the period are the ones at which a stamp could keep running ahead.
    for (const double frame_ms : {20, 1000, 1500}) {
        for (int n = 0; n < 50; ++n) {
            L_scr_2::peoples_array[n].new_gem = 0;
            // Spreads the workers over almost a whole period: the last stamp is 59 x 49 = 2891 ms
            // old.
            L_scr_2::peoples_array[n].last_timer = Main_state::now_date_time - 59 * n;
        }
        shift_wall_clock(-5 * ms_per_hour);
        run_frames(1, 0);
        run_frames(static_cast<int>(6000 / frame_ms), frame_ms);
        for (const auto& hired : L_scr_2::hired()) EXPECT_NE(hired.new_gem, 0) << frame_ms << hired.name;
    }
}

TEST_F(Digging, AllWorkersShareOneSoundSlotWhichAPauseUsesUp) {
    hire(worker_record_count);
    main_param::pause_now = 0;
    // Ten periods of backlog keep the workers digging in all the short frames that follow.
    run_frames(1, 30'000);
    EXPECT_EQ(sounds_played(), 1);
    run_frames(1, 300);
    EXPECT_EQ(sounds_played(), 0);

    main_param::pause_now = 1;
    // The paused frame, 301 ms after the sound, takes the slot silently. A further 300 ms is
    // therefore not enough, and the next sound needs 301.
    run_frames(1, 1);
    main_param::pause_now = 0;
    run_frames(1, 300);
    EXPECT_EQ(sounds_played(), 0);
    run_frames(1, 1);
    EXPECT_EQ(sounds_played(), 1);
}

TEST_F(Digging, ARevealSpreadsDownOneKindAStep) {
    show_res::reveal(5);
    show_res::reveal(54);
    // One step reaches only the direct lower neighbours, 4 and 53; kind 3 would need another call.
    show_res::ef();
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        EXPECT_EQ(show_res::is_revealed(kind), kind == 4 || kind == 5 || kind >= 53) << kind;
    }
}

TEST_F(Digging, ListsSkipTheKindsThatNoPickaxeInUseYields) {
    struct Case {
        int player, hired, skipped;
    };
    hire(1);
    // The weaker pickaxe decides: 12 beside 54 skips 6 kinds, but 12 beside 3 skips none.
    for (const Case& c :
         {Case{6, 54, 0}, Case{7, 54, 2}, Case{12, 54, 6}, Case{12, 3, 0}, Case{54, 54, 48}}) {
        main_param::my_kirka = c.player;
        worker.kirka_level = c.hired;
        show_res::get_minimum_gem();
        EXPECT_EQ(show_res::minimum_gem, c.skipped) << c.player << " " << c.hired;
    }
}

}  // namespace
