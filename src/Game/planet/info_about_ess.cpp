#include "Game/planet/info_about_ess.h"

#include "Game/common/looks.h"
#include "texts/Translater.h"

void info_about_ess::InitScreen() {
    add_backdrop([this] { click_ok(); });
    add_image("fon_2scr", {102, 70});
    add_label(text(Text::mining_chance), {122, 78, 395, 24}, {.size = 18, .color = ink::brown});
    add_button(look::green, {235, 345}, "Ok", [this] { click_ok(); });
}

void info_about_ess::open(int pickaxe) {
    nomer_kirk_int = pickaxe;
    visible = true;
}
