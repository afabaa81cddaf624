/*
 * Prices and carries out the hiring of workers. The hired workers are the front of the record
 * array, so raising the count takes in the next record, and the price follows from that same
 * count.
 */
#include "Logic/hiring.h"

#include <cmath>

#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace hiring {
namespace {

constexpr double price_growth = 6;
constexpr int hires_per_offer = 10;

int hires_in_this_run() {
    return L_scr_2::open_people - scr2_sprite_state::free_worker;
}

}  // namespace

double price() {
    // With 5 workers, 1 of them free and 1 bonus, 3 count as paid, and the price is 6^3 = 216
    // times the first one.
    const double paid_hires = static_cast<double>(hires_in_this_run()) - scr2_sprite_state::bonus_worker;
    return scr2_sprite_state::first_hire_price * std::pow(price_growth, paid_hires) *
           L_planet::effect(Amulet::jupiter);
}

bool has_vacancy() {
    return L_scr_2::open_people < worker_record_count;
}

bool is_possible() {
    return has_vacancy() && main_param::total_many >= price();
}

bool brings_offer() {
    return scr2_sprite_state::no_worker == 0 && hires_in_this_run() % hires_per_offer == hires_per_offer - 1;
}

void hire() {
    // The payment must come before the count goes up, or the worker would cost six times as much.
    main_param::total_many -= price();
    people_array_item& worker = L_scr_2::peoples_array[L_scr_2::open_people++];
    worker.last_timer = Main_state::now_date_time;
    worker.kirka_level = L_prestige::start_kirka;
}

}  // namespace hiring
