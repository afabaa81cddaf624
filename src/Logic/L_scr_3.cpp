#include "Logic/L_scr_3.h"

void L_scr_3::init() {
    gem_bonus_count = {};
    gem_bonus_count_upgrade_count = {};
    gem_bonus_cost = {};
}
