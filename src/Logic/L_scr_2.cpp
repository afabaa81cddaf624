/*
 * Runs the hired workers' digs and keeps their stocks. On each frame `enter_frame` compares every
 * hired worker's stamp with the clock and, when a period has passed, calls `click_worker`, which
 * rolls the dig and passes a find on to `get_gem`. The dig sound and the progress display are held
 * back by timers shared among the workers.
 */
#include "Logic/L_scr_2.h"

#include <algorithm>
#include <cmath>

#include "Logic/Kirka.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_3.h"
#include "Logic/ScreenPort.h"
#include "Logic/dig.h"
#include "Logic/planet/L_planet.h"
#include "Logic/show_res.h"
#include "platform/chance_and_time.h"
#include "platform/numbers.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "shell/sound.h"
#include "texts/get_name.h"

std::array<people_array_item, worker_record_count> L_scr_2::peoples_array;
const platform::Restartable L_scr_2::restartable{peoples_array, open_people, kirka_timer_worker, start_timer};

namespace {

/// Workers who start together are spread over this time.
constexpr double start_spread_ms = 1000;
constexpr double dig_sound_gap_ms = 300;
constexpr double progress_refresh_ms = 100;

double find_amount(int pickaxe, int kind, bool critical) {
    double amount = L_scr_3::gems_per_find(kind);
    if (critical) amount *= L_prestige::factor(PearlUpgrade::critical_quantity);
    amount *= L_mine_update::factor();
    amount *= L_planet::factor(Amulet::sedna);
    const double essence = Kirka::essence_multiplier(pickaxe, kind);
    // An essence of 0 means that none acts on this kind, so the amount passes unchanged instead of
    // being multiplied to nothing.
    return essence > 0 ? amount * essence * L_planet::factor(Amulet::neptune) : amount;
}

}  // namespace

void L_scr_2::init() {
    open_people = 0;
    for (int n = 0; n < worker_record_count; ++n) {
        // The whole record is replaced, so stocks, pickaxes and stamps of the last run go with the
        // name.
        peoples_array[n] = {.name = "# " + std::to_string(n + 1) + ":" + get_name::get_n()};
    }
}

void L_scr_2::enter_frame() {
    const double now = Main_state::now_date_time;
    const double period = L_prestige::value(PearlUpgrade::worker_speed);
    for (int n = 0; n < open_people; ++n) {
        double& stamp = peoples_array[n].last_timer;
        if (stamp == 0) {
            // Setting the stamp back by up to a second keeps new workers out of step: at 3000 ms a
            // dig, the first comes after 2 to 3 seconds.
            stamp = now - platform::random_unit() * start_spread_ms;
        } else if (stamp - now >= period) {
            // The clock was set back. A nearer stamp is left to be reached, or it could run ahead for ever.
            stamp = rebased_stamp(stamp, period);
        }
        if (now - stamp > period) {
            // Adding the period instead of taking the present time keeps a delay, which is worked
            // off one dig a frame. A worker 7000 ms behind at 3000 ms a dig digs in two frames and
            // keeps 1000 ms.
            stamp += period;
            click_worker(n);
            // `L_new_gem_idle::check` measures the absence from this time.
            main_param::now_time = now;
        }
    }
    refresh_progress(period);
}

double L_scr_2::rebased_stamp(double stamp, double period) {
    // The remainder differs from worker to worker, so they stay spread out: a stamp of 10,000 with
    // a period of 3000 becomes now + 1000.
    return Main_state::now_date_time + std::fmod(stamp, period);
}

void L_scr_2::grant_start_pickaxe(int n) {
    int& pickaxe = peoples_array[n].kirka_level;
    // Done before the roll at each dig, so a start pickaxe bought during the run reaches the
    // workers without lowering a better one.
    pickaxe = std::max(pickaxe, L_prestige::start_kirka);
}

void L_scr_2::click_worker(int n) {
    grant_start_pickaxe(n);
    if (const int kind = roll_dig(peoples_array[n].kirka_level)) get_gem(n, kind);
    play_dig_sound();
}

void L_scr_2::get_gem(int n, int kind) {
    people_array_item& worker = peoples_array[n];
    const bool critical = roll_critical();
    platform::add_saturated(worker.gem[kind], find_amount(worker.kirka_level, kind, critical));
    worker.new_gem = kind;
    ScreenPort::current().show_worker_find(n, kind, critical);
    show_res::reveal(kind);
}

void L_scr_2::play_dig_sound() {
    const double run_time = platform::since_start_ms();
    if (kirka_timer_worker != 0 && run_time - kirka_timer_worker <= dig_sound_gap_ms) return;
    // The timer also runs on while paused; only the sound is left out.
    kirka_timer_worker = run_time;
    if (main_param::pause_now == 0) sound::random_kirka();
}

void L_scr_2::refresh_progress(double period) {
    const double run_time = platform::since_start_ms();
    // A timer ahead of the run time would block the display until that time was reached.
    if (start_timer > run_time) start_timer = 0;
    if (run_time - start_timer <= progress_refresh_ms) return;
    start_timer = run_time;
    for (auto& worker : hired()) {
        // A fraction, not a percent: 750 ms into a period of 3000 gives 0.25. The remainder drops
        // whole periods when a worker is several digs behind.
        worker.percent_polz = std::fmod(Main_state::now_date_time - worker.last_timer, period) / period;
    }
    ScreenPort::current().show_worker_progress();
}
