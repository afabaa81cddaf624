/*
 * Prices pickaxes and hands them to the player or to workers. Reading and changing a client's
 * pickaxe go through one reference, so both agree on who a client number means.
 */
#include "Logic/pickaxe_shop.h"

#include <cmath>

#include "Logic/Kirka.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_2.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace pickaxe_shop {
namespace {

constexpr int first_reported_pickaxe = 16;

int& pickaxe_field(int client) {
    return client == 0 ? main_param::my_kirka : L_scr_2::peoples_array[client - 1].kirka_level;
}

}  // namespace

double base_price(int pickaxe) {
    // A double keeps the divisions below from dropping their fractions.
    const double n = pickaxe;
    double p = 500 * std::pow(5, n - 1);
    // The steps build on each other, so a high pickaxe passes through several. Pickaxe 4 costs 500
    // * 5^3 = 62,500, times 3^2, which is 562,500.
    if (n > 3) p = p * std::pow(n - 1, n - 2);
    if (n > 7) p = p * std::pow(n - 5, n - 6);
    if (n > 9) p = p * std::pow((n - 7) / 8, n / 9);
    if (n > 12) p = p * 0.0005 * n;
    if (n > 15) p = p * 0.001 * n;
    if (n > 18) p = p * 0.001 * n;
    if (n > 20) p = p / std::pow((n - 15) / 3, n / 4);
    return p;
}

double price(int pickaxe) {
    return base_price(pickaxe) * L_prestige::value(PearlUpgrade::cheaper_pickaxes) *
           L_planet::effect(Amulet::uranus);
}

int pickaxe_of(int client) {
    return pickaxe_field(client);
}

void reveal(int pickaxe) {
    // The flag is tested before it is set, so the event is logged only the first time.
    if (Kirka::open_kirk[pickaxe] == 0 && pickaxe >= first_reported_pickaxe) {
        Main_state::log_event("Kirka", {{"caption", "nomer_kirka"}, {"nomer", static_cast<double>(pickaxe)}});
    }
    Kirka::open_kirk[pickaxe] = 1;
}

bool buy(int pickaxe, double price, int client) {
    if (!main_param::pay(price)) return false;
    pickaxe_field(client) = pickaxe;
    if (client == 0 || buy_new_kirka_zone_state::mode_buy != 1) return true;

    for (people_array_item& worker : L_scr_2::hired()) {
        // The level is checked before paying, so a worker with an equal or better pickaxe,
        // including the one just served, is not charged.
        if (worker.kirka_level < pickaxe && main_param::pay(price)) worker.kirka_level = pickaxe;
    }
    return true;
}

}  // namespace pickaxe_shop
