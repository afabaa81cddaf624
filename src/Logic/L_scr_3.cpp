#include "Logic/L_scr_3.h"

#include <cmath>

#include "Logic/L_scr_4.h"
#include "shell/main_param.h"

namespace {

/// The first level costs as much as this many gems at their base price.
constexpr double first_level_in_gems = 50;
constexpr double price_growth = 1.5;
constexpr int first_kind_at_double_price = 9;

}  // namespace

void L_scr_3::init() {
    gem_bonus_count = {};
    gem_bonus_count_upgrade_count = {};
    gem_bonus_cost = {};
}

double L_scr_3::price(int kind, int levels) {
    const double first_level = first_level_in_gems * L_scr_4::array_price_all_gem_midl_const[kind];
    double sum = 0;
    for (int i = 0; i < levels; ++i) sum += first_level * std::pow(price_growth, level(kind) + i);
    return kind >= first_kind_at_double_price ? sum * 2 : sum;
}

double L_scr_3::gain(int kind, int levels) {
    // Each level adds its own number.
    return levels * (level(kind) + (levels + 1) / 2.0);
}

void L_scr_3::buy(int kind, int levels) {
    if (!main_param::pay(price(kind, levels))) return;
    gem_bonus_count[kind - 1] += gain(kind, levels);
    gem_bonus_count_upgrade_count[kind - 1] += levels;
}
