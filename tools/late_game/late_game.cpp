/*
 * Fills the game's global state section by section, then has the game work out what depends on it.
 * Sections set the raw values first and call the calculations afterwards, since those would
 * otherwise see the old values. Times are taken from the game's own clock, so the result does not
 * depend on when it is run.
 */
#include "late_game/late_game.h"

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Kirka.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/L_scr_4.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "Logic/show_res.h"
#include "Logic/total_res.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace {

void set_up_pearls() {
    L_prestige::now_count_prestige2 = 2e15;
    L_prestige::bonus_count_prestige = 300;
    L_prestige::spend_count_prestige = 7e14;
    for (int upgrade = 1; upgrade <= pearl_upgrade_count; ++upgrade) {
        // Levels differ from one upgrade to the next: 9 for the first, 10 for the second.
        L_prestige::level_field(PearlUpgrade{upgrade}) = 8 + upgrade;
    }
    L_prestige::start_kirka = 5;
    L_prestige::calculate_prestige();
}

void set_up_mine() {
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        // Gives 3 to 9 steps: kind 1 has 4, kind 7 has 3.
        const int steps = 3 + kind % 7;
        L_scr_3::gem_bonus_count_upgrade_count[kind - 1] = steps;
        // The sum of 1 to `steps`, so 4 steps make 10. These two arrays count kinds from 0, while
        // `res` counts them from 1.
        L_scr_3::gem_bonus_count[kind - 1] = steps * (steps + 1) / 2.0;
        L_scr_1::res[kind] = kind * 10.5;
        show_res::reveal(kind);
    }
    for (int upgrade = 1; upgrade <= L_mine_update::upgrade_count; ++upgrade) {
        L_mine_update::mine_updates_levels_array[upgrade] = 14 - upgrade;
    }
    L_mine_update::papers_now = 7;
    // Dates the last paper one hour back.
    L_mine_update::time_last_paper = Main_state::now_date_time - ms_per_hour;
    L_mine_update::calculate();
}

void set_up_workers() {
    L_scr_2::open_people = worker_record_count;
    // Read after the pearls are set up, so it is the value left by `calculate_prestige`.
    scr2_sprite_state::free_worker = L_prestige::free_worker;
    scr2_sprite_state::bonus_worker = 4;
    for (int n = 0; n < worker_record_count; ++n) {
        people_array_item& worker = L_scr_2::peoples_array[n];
        // Goes down from the best pickaxe and starts again after 50 workers, so workers 0 and 50
        // have the same one.
        const int pickaxe = pickaxe_count - n % 50;
        worker.kirka_level = pickaxe;
        // Each worker's timer is one unit behind the previous worker's, so no two are equal.
        worker.last_timer = Main_state::now_date_time - n;
        worker.get_many = 1e30 * (n + 1);
        // Fills just the kinds between this pickaxe's first and last, both included.
        for (int kind = Kirka::first_kind(pickaxe); kind <= Kirka::last_kind(pickaxe); ++kind) {
            worker.gem[kind] = 1000.25 + n;
        }
    }
}

void set_up_planet() {
    L_planet::meteor = 5e9;
    L_essenc::open_es_scr = 1;
    for (int kind = 1; kind <= essence_kind_count; ++kind) {
        L_planet::open_planet[kind] = 20 + kind;
        L_essenc::essenc_array[kind].open = 1;
        L_essenc::essenc_array[kind].count = 1200 - 100 * kind;
    }
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe) {
        Kirka::open_kirk[pickaxe] = 1;
        // Cycles through 0 to `essence_kind_count`, so pickaxes with no essence kind occur as well
        // as each kind.
        Kirka::es_kirk_array[pickaxe] = pickaxe % (essence_kind_count + 1);
    }
}

void set_up_factory() {
    using Factory = Factory_logick;
    Factory::open_tseh = workshop_count;
    Factory::count_of_normal_worker = 90;
    Factory::count_of_prof_worker = 35;
    Factory::timer_now = Main_state::now_date_time;
    // Slot 0 is a filler in these lists, as the loop below also counts from 1.
    Factory::level_of_effect_array = {0, 6, 4, 2};
    Factory::levels_facory_array_1 = {0, 2, 1, 1, 1, 1, 1, 1};
    Factory::levels_facory_array_2 = {0, 1, 1, 1, 0, 0, 1, 0};
    Factory::levels_facory_array_3 = {0, 0, 0, 1, 0, 1, 0, 0};
    for (int workshop = 1; workshop <= workshop_count; ++workshop) {
        // With 11 workshops the levels run from 11 down to 1; a twelfth would get 0.
        Factory::level_of_tseh_array[workshop] = 12 - workshop;
        Factory::count_of_total_make_items_array[workshop] = 5e6 * workshop;
        Factory::count_of_total_earn_array[workshop] = 1e35 * workshop;
    }
    Factory::calculate();
    Factory::calculate_level();
    // Copied last, so the saved level agrees with the one that stands after both calculations.
    Factory::level_of_factory_save = Factory::level_of_factory;
}

}  // namespace

// The pearls come before the workers, who read a value from them. The last two calls need every
// section in place.
void set_up_late_game() {
    main_param::total_many = 3e40;
    main_param::total_earned_many = 8e40;
    main_param::my_kirka = pickaxe_count;
    main_param::now_time = Main_state::now_date_time;
    set_up_pearls();
    set_up_mine();
    set_up_workers();
    set_up_planet();
    set_up_factory();
    L_scr_4::init_after_load();
    total_res::calculate();
}
