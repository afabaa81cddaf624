/*
 * Runs the rules without screens on the scripted clock of the host. Time reaches the rules through
 * `Main_state::now_date_time`, which `pass` copies from the wall clock, so a test moves time
 * through these helpers.
 */
#include "support/rules_fixture.h"

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_4.h"
#include "Logic/show_res.h"
#include "Logic/start_up.h"
#include "Logic/total_res.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "texts/Translater.h"

RulesTest::RulesTest() {
    Translater::choose_language("en");
    init_state_holders();
    // Moves no clock, but sets the game clock before `main_param::init` runs.
    pass(0);
    main_param::init();
}

void RulesTest::pass(double ms) {
    host.clock.advance(ms);
    Main_state::now_date_time = host.clock.wall;
}

void RulesTest::shift_wall_clock(double ms) {
    host.clock.wall += ms;
    pass(0);
}

void RulesTest::run_frames(int count, double ms) {
    for (int frame = 0; frame < count; ++frame) {
        // Time moves first, so the rules of a frame see its new time.
        pass(ms);
        L_scr_2::enter_frame();
        Factory_logick::ef();
        L_scr_4::enterframe();
        total_res::calculate();
        show_res::ef();
    }
}

void RulesTest::hire(int count, int pickaxe) {
    for (int i = 0; i < count; ++i) {
        // `open_people` is both the count of hired workers and the index of the next one; `at`
        // throws when the array is used up.
        people_array_item& worker = L_scr_2::peoples_array.at(L_scr_2::open_people++);
        worker.kirka_level = pickaxe;
        worker.last_timer = Main_state::now_date_time;
    }
}
