/*
 * Puts the planet section together and switches between its pages. All pages and windows are built
 * once, hidden, and a click only shows and refreshes one. Other screens reach them through the
 * hub's public pointers, so those are usable only after `InitScreen`.
 */
#include "Game/planet/planet_scr.h"

#include "Game/planet/buy_new_ess.h"
#include "Game/planet/essenc_page_scr.h"
#include "Game/planet/get_new_ess_scr.h"
#include "Game/planet/kirka_page_scr.h"
#include "Game/planet/planet_message.h"
#include "Game/planet/planet_page_scr.h"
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

// The message box is added last, to lie over the pages that call `show_message`.
void planet_scr::add_sub_screens() {
    ecc_scr = &add_hidden_screen<essenc_page_scr>({0, 0});
    kirk_scr = &add_hidden_screen<kirka_page_scr>({0, 0});

    plan_scr = &add_hidden_screen<planet_page_scr>({0, 0});
    no_kirk_scr = &add_hidden_screen<no_kirk>({0, 0});
    _buy_new_ess = &add_hidden_screen<buy_new_ess>({0, 0});
    _get_new_ess_scr = &add_hidden_screen<get_new_ess_scr>({0, 0});
    scr_message = &add_hidden_screen<planet_message>({0, 0});
}

// Pages keep their visibility between visits, so the hub hides them here to start on its main
// view.
void planet_scr::open() {
    visible = true;
    ecc_scr->visible = false;
    kirk_scr->visible = false;
    no_kirk_scr->visible = false;
    plan_scr->visible = false;
}

void planet_scr::ef() {
    // Called on each of the hub's frames; the page itself returns at once while hidden.
    plan_scr->ef();
}

// Works on both pages whether or not they are on view.
void planet_scr::refresh_essences() {
    kirk_scr->redraw();
    ecc_scr->zone->repos();
}

void planet_scr::show_message(std::string_view message) {
    scr_message->show(message);
}

void planet_scr::left_button_click() {
    ecc_scr->visible = true;
    ecc_scr->redraw();
}

void planet_scr::center_button_click() {
    kirk_scr->visible = true;
    kirk_scr->redraw();
}

void planet_scr::right_button_click() {
    // Either condition opens the amulets: a single meteorite is enough without pickaxe 8. The
    // notice appears only when both are missing.
    if (Kirka::open_kirk[no_kirk::pickaxe_for_amulets] <= 0 && L_planet::meteor <= 0) {
        no_kirk_scr->visible = true;
        return;
    }
    // Goes through the page's own `open`, which also hides a dialog left from before and updates
    // the jump row.
    plan_scr->open();
}

void planet_scr::buy_new_ess_click() {
    _buy_new_ess->visible = true;
    _buy_new_ess->redraw();
}
