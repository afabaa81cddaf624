/*
 * Presents the pearl count above the list of pearl upgrades and offers the way to the prestige
 * panel. A card that sells a level calls select_wind, which passes through the list to every
 * card's button and then rewrites the count.
 */
#include "Game/upgrades/scr3_sprite_prestige.h"

#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Game/upgrades/scr3_prestige_zone.h"
#include "Logic/L_prestige.h"
#include "shell/Main_state.h"
#include "shell/q.h"
#include "texts/Translater.h"

void scr3_sprite_prestige::InitScreen() {
    add_image("fon3_4", {5, 50});
    add_label(text(Text::pearls_explanation), {22, 66, 395, 38},
              {.size = 14, .color = ink::brown, .align = Align::left});
    text_2 = &add_label("", {60, 106, 360, 34}, {.size = 19, .color = ink::brown, .align = Align::left});
    add_image("perl_s", {22, 106});
    add_button(look::blue, {428, 78}, text(Text::go_to_prestige), click_gotop);
    add_image("line2", {20, 144});
    add_fill({15, 152, 610, 210}, ink::white, 0.3);
    zone = &add_screen<scr3_prestige_zone>({5, 152}, *this);
    // The label was created empty, so the count is written once here.
    Draw_screen();
}

void scr3_sprite_prestige::Draw_screen() {
    text_2->set_text(text(Text::pearls_owned) + " " + q::get_string_many(L_prestige::balance()));
}

void scr3_sprite_prestige::select_wind() {
    zone->select_wind();
    // The count is rewritten together with the buttons, because a purchase changes the balance
    // that both depend on.
    Draw_screen();
}

void scr3_sprite_prestige::restart() {
    zone->restart();
    Draw_screen();
}

void scr3_sprite_prestige::click_gotop() {
    Main_state::log_event("scr3_pres_button_goto_prestige");
    Game_main::open_prestige_panel();
}
