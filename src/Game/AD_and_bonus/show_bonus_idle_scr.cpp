#include "Game/AD_and_bonus/show_bonus_idle_scr.h"

#include <utility>

#include "Game/common/looks.h"
#include "Logic/L_bonus.h"
#include "Logic/L_new_gem_idle.h"
#include "Logic/L_scr_1.h"
#include "platform/numbers.h"
#include "shell/main_param.h"
#include "texts/Translater.h"

void show_bonus_idle_scr::InitScreen() {
    add_parchment(text(Text::award_title));
    add_prize();
    add_ok(look::small_green);
}

void show_bonus_idle_scr::new_award() {
    show_prize(gem_picture(L_bonus::show_r), L_bonus::count_gem);
}

void show_bonus_idle_scr::click_ok() {
    // The window stays until the next frame, so a second tap can still reach it.
    if (std::exchange(L_new_gem_idle::show_bonus, 0) == 0) return;
    platform::add_saturated(L_scr_1::res[L_bonus::show_r], L_bonus::count_gem);
    main_param::pause_now = 0;
}
