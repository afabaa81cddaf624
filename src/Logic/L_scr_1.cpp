/*
 * Handles the player's taps. `click` rolls a dig with the current pickaxe, and `get_gem`
 * multiplies the find by the bonuses, adds it to the hand-mined stock and leaves the outcome for
 * the screen.
 */
#include "Logic/L_scr_1.h"

#include "Logic/Kirka.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_3.h"
#include "Logic/dig.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "platform/numbers.h"
#include "shell/main_param.h"

void L_scr_1::init() {
    res = {};
}

void L_scr_1::click() {
    // After a tap without a find this 0 is the sign of it; the kind and critical mark still
    // describe the previous find.
    scr1_sprite_state::count_gem_click = 0;
    if (const int kind = roll_dig(main_param::my_kirka)) get_gem(kind);
}

void L_scr_1::get_gem(int kind) {
    const bool critical = roll_critical();
    double amount = L_scr_3::gems_per_find(kind) * L_prestige::factor(PearlUpgrade::click_bonus);
    if (critical) amount *= L_prestige::factor(PearlUpgrade::critical_quantity);
    amount *= L_planet::factor(Amulet::moon);
    amount *= L_mine_update::factor();
    amount *= Kirka::essence_factor(main_param::my_kirka, kind);

    platform::add_saturated(res[kind], amount);
    scr1_sprite_state::nomber_gem_click = kind;
    scr1_sprite_state::count_gem_click = amount;
    scr1_sprite_state::crit = critical ? 1 : 0;
}
