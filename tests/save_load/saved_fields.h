/*
 * Defines once, for several tests, which fields make up a saved game and in which order.
 * visit_saved_numbers is the single list: fill_every_saved_field writes through it and
 * game_snapshot reads through it, so a field added there is filled and compared without further
 * work. All of it acts on the game's static fields, so begin_new_game has to run before a test
 * relies on their values. Worker names are strings and are handled beside the list.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Kirka.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "Logic/show_res.h"
#include "Logic/start_up.h"
#include "platform/chance_and_time.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "shell/sound.h"
#include "texts/Translater.h"

/// Start-up as far as the load.
inline void begin_new_game() {
    // Restoring comes first, so that nothing left by an earlier game reaches the new one and the
    // later steps are not undone.
    platform::Restartable::restore_all();
    Translater::choose_language("en");
    init_state_holders();
    Main_state::now_date_time = platform::wall_ms();
    main_param::init();
}

/// Visits every saved number, in the order of the file.
template <typename Visit>
void visit_saved_numbers(Visit visit) {
    const auto visit_field = [&]<typename Field>(Field&& field) {
        // For an lvalue `Field` is deduced as a reference, which is never arithmetic, so the
        // reference has to be stripped or single numbers would be taken for arrays.
        if constexpr (std::is_arithmetic_v<std::remove_reference_t<Field>>) {
            visit(field);
        } else {
            for (auto& element : field) visit(element);
        }
    };
    // A fold over the comma operator runs from left to right, so fields are visited in the order
    // of the arguments.
    const auto each = [&](auto&&... fields) { (visit_field(fields), ...); };
    const auto from_1 = [](auto& array) { return std::span(array).subspan(1); };
    using P = L_prestige;
    using F = Factory_logick;
    using Offer = Jevel_facory_upgrades_state;

    each(from_1(L_scr_1::res), L_scr_2::open_people);
    // Worker 0 is a real worker, so this array is taken whole; just the gem list inside each
    // worker skips slot 0.
    for (auto& w : L_scr_2::peoples_array) {
        each(from_1(w.gem), w.kirka_level, w.get_many, w.last_timer, w.percent_polz, w.new_gem);
    }
    each(L_scr_3::gem_bonus_cost, L_scr_3::gem_bonus_count, L_scr_3::gem_bonus_count_upgrade_count,
         scr4_sprite_state::auto_sell_any_prise, scr4_sprite_state::auto_sell_best_prise,
         main_param::my_kirka, main_param::total_many, show_res::res_open,
         L_mine_update::mine_updates_levels_array, main_param::now_time, main_param::total_earned_many,
         main_param::poproshaika, main_param::version, main_param::prize_time_game,
         main_param::prize_time_game_ad);
    each(P::now_count_prestige2, P::free_worker, P::start_many, P::start_kirka, P::speed_work, P::sale_kirk,
         P::bonus_click, P::crit_bonus_find, P::crit_bonus_count, P::bonus_meteor, P::bonus_papers,
         P::spend_count_prestige, P::bonus_count_prestige, P::one_restart);
    each(scr2_sprite_state::free_worker, scr2_sprite_state::bonus_worker, from_1(Kirka::open_kirk),
         from_1(Kirka::es_kirk_array), from_1(Kirka::es_kirk_time_array));
    for (auto& e : from_1(L_essenc::essenc_array)) {
        each(e.count, e.start_mutation, e.open, from_1(e.bonus_array), e.bonus_1, e.bonus_2, e.bonus_3,
             e.bonus_4, e.bonus_5, e.bonus_6, e.bonus_7, e.bonus_8);
    }
    each(L_essenc::open_es_scr, L_mine_update::papers_now, L_mine_update::time_last_paper,
         from_1(L_planet::open_planet), from_1(L_planet::planet_timer), L_planet::meteor,
         buy_new_kirka_zone_state::mode_buy, sound::on, sound::mus_on);
    each(F::open_tseh, F::count_of_prof_worker, F::count_of_normal_worker, F::timer_now,
         from_1(F::level_of_tseh_array), F::count_of_total_make_items, from_1(F::count_of_total_earn_array),
         from_1(F::count_of_total_make_items_array), from_1(F::level_of_effect_array),
         from_1(F::levels_facory_array_1), from_1(F::levels_facory_array_2), from_1(F::levels_facory_array_3),
         F::level_of_factory_save, from_1(F::time_finish_tseh_array));
    each(P::bonus_factory, Offer::color, Offer::bonus_1, Offer::bonus_2, Offer::bonus_3,
         main_param::big_numbers_sposob_otobrajenia, main_param::shoved_GDRP);
}

/// Hires all 450 workers and gives every saved number a value unlike a new game's and its neighbours'.
inline void fill_every_saved_field() {
    int next = 0;
    visit_saved_numbers([&]<typename T>(T& field) {
        // Whole numbers run through 2, 3, 4, 5, 6 and then 2 again, so neighbours differ and none
        // is 0 or 1. The counter moves for whole-number fields only, as the other branch is not
        // evaluated for them.
        field = std::is_integral_v<T> ? 2 + next++ % 5 : platform::random_unit() * 1e40;
    });
    // These fields were just filled with numbers of up to 1e40 and are brought back to between
    // -0.5 and 0.5. The lines below likewise replace filled values and must follow the visit.
    for (auto& worker : L_scr_2::peoples_array) worker.percent_polz = platform::random_unit() - 0.5;
    L_scr_2::open_people = worker_record_count;
    Jevel_facory_upgrades_state::color = 1;
    // These two calls come last so that they work on the filled values.
    L_essenc::set_bonus_array();
    L_prestige::calculate_prestige();
}

/// All that a save must bring back.
struct GameSnapshot {
    // Whole numbers are widened to double, so one list can hold both kinds in the order of the
    // visit.
    std::vector<double> numbers;
    std::vector<std::string> names;

    // Compares numbers exactly, without tolerance. A NaN would make a snapshot unequal even to
    // itself.
    bool operator==(const GameSnapshot&) const = default;
};

inline GameSnapshot game_snapshot() {
    GameSnapshot snapshot;
    visit_saved_numbers([&](double field) { snapshot.numbers.push_back(field); });
    for (const auto& worker : L_scr_2::peoples_array) snapshot.names.push_back(worker.name);
    return snapshot;
}
