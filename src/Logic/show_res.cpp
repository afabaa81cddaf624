/*
 * Tracks revealed gem kinds and works out how many low kinds the gem lists can skip.
 */
#include "Logic/show_res.h"

#include <algorithm>

#include "Logic/Kirka.h"
#include "Logic/L_scr_2.h"
#include "shell/main_param.h"

void show_res::init() {
    res_open = {};
}

void show_res::ef() {
    // Going upwards reveals one kind only: with just 5 revealed, 4 is added but 3 is not.
    for (int kind = 1; kind < gem_kind_count; ++kind) {
        if (is_revealed(kind + 1)) reveal(kind);
    }
}

void show_res::get_minimum_gem() {
    int lowest_pickaxe = main_param::my_kirka;
    for (const auto& worker : L_scr_2::hired()) lowest_pickaxe = std::min(lowest_pickaxe, worker.kirka_level);
    const int kinds_out_of_reach = Kirka::first_kind(lowest_pickaxe) - 1;
    // Integer division rounds down to even: 5 becomes 4.
    minimum_gem = kinds_out_of_reach / 2 * 2;
}

int show_res::highest_revealed() {
    int kind = gem_kind_count;
    while (kind > 0 && !is_revealed(kind)) --kind;
    return kind;
}
