#include "Game/planet/planet_scr.h"

#include "Game/planet/planet_message.h"
#include "Logic/Kirka.h"
#include "Logic/planet/L_planet.h"

void planet_scr::InitScreen() {
    add_frame(text(Text::planet_title), 24);
    add_button({"icon1"}, {40, 112}, [this] { left_button_click(); });
    add_button({"icon2"}, {235, 112}, [this] { center_button_click(); });
    add_button({"icon3"}, {430, 112}, [this] { right_button_click(); });
    add_button(look::large_green.with_caption_size(18), {230, 297}, text(Text::buy_essences),
               [this] { buy_new_ess_click(); });
    add_sub_screens();
}

void planet_scr::add_sub_screens() {
    // PLUG ecc_scr, kirk_scr

    // PLUG plan_scr

    no_kirk_scr = &add_hidden_screen<no_kirk>({0, 0});
    // PLUG _buy_new_ess, _get_new_ess_scr
}

void planet_scr::open() {
    visible = true;
    // PLUG hide ecc_scr, kirk_scr
    no_kirk_scr->visible = false;
    // PLUG hide plan_scr
}

void planet_scr::ef() {
    // PLUG plan_scr ef
}

void planet_scr::refresh_essences() {
    // PLUG kirk_scr, ecc_scr
}

void planet_scr::left_button_click() {
    // PLUG ecc_scr
}

void planet_scr::center_button_click() {
    // PLUG kirk_scr
}

void planet_scr::right_button_click() {
    if (Kirka::open_kirk[no_kirk::pickaxe_for_amulets] <= 0 && L_planet::meteor <= 0) {
        no_kirk_scr->visible = true;
        return;
    }
    // PLUG plan_scr opens
}

void planet_scr::buy_new_ess_click() {
    // PLUG _buy_new_ess opens
}
