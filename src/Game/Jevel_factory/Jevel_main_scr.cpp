/*
 * Builds the factory window and switches between its pages. The pages and the bonus dialog are
 * created hidden, and a tab click hides them all before it opens its own page, so two tabs' pages
 * do not show together. The periodic refresh goes to the four pages and the workshop dialog, but
 * not to the bonus choice.
 */
#include "Game/Jevel_factory/Jevel_main_scr.h"

#include "Game/Jevel_factory/Common_info.h"
#include "Game/Jevel_factory/Fabrica_tsex_control.h"
#include "Game/Jevel_factory/Factoru_scr.h"
#include "Game/Jevel_factory/Jevel_facory_upgrades.h"
#include "Game/Jevel_factory/Personal_scr.h"
#include "Game/Jevel_factory/Stat_scr.h"
#include "Game/planet/planet_scr.h"

namespace {

constexpr ButtonLook tab{factory_art::tab, "inside_workshop_pressedl"};

// Tabs stand 156 units apart: position 0 starts at 11 and position 3 at 11 + 468 = 479.
constexpr double tab_left(int position) {
    return 11 + 156 * position;
}

constexpr Box tab_icon(int position) {
    return {tab_left(position) + 59, 342, 32, 32};
}

}  // namespace

void Jevel_main_scr::InitScreen() {
    sheet();
    close_cross(click_close);
    // The pages come before the tab bar, so that the bar lies over them. click_0() has to come
    // last, because hide_all() reaches through every one of these pointers.
    fabrica_scr = &add_hidden_screen<Factoru_scr>({0, 0});
    fabrica_tseh_control = &add_hidden_screen<Fabrica_tsex_control>({0, 0});
    common_info = &add_hidden_screen<Common_info>({0, 0});
    stat_scr = &add_hidden_screen<Stat_scr>({0, 0});
    personal_scr = &add_hidden_screen<Personal_scr>({0, 0});
    jevel_f_upgrade = &add_hidden_screen<Jevel_facory_upgrades>({0, 0});
    interface_generated();
    click_0();
}

void Jevel_main_scr::interface_generated() {
    box({7, 340, 626, 38}, paper::framed(0x5A381C, ink::brown, 2));
    button({tab_left(0), 341}, tab, {}, [this] { click_0(); });
    button({tab_left(1), 341}, tab, {}, [this] { click_1(); });
    button({tab_left(2), 341}, tab, {}, [this] { click_2(); });
    button({tab_left(3), 341}, tab, {}, [this] { click_3(); });
    picture(tab_icon(3), factory_art::report_icon);
    picture(tab_icon(2), factory_art::personnel_icon);
    picture(tab_icon(1), factory_art::workshops_icon);
    picture(tab_icon(0), factory_art::general_icon);
}

// Each page decides for itself how much of its refresh is needed.
void Jevel_main_scr::keep_books() {
    common_info->redraw_f();
    personal_scr->redraw_f();
    stat_scr->redraw_f();
    fabrica_scr->redraw_f();
    fabrica_tseh_control->redraw_f();
}

void Jevel_main_scr::hide_all() {
    fabrica_scr->visible = fabrica_tseh_control->visible = false;
    common_info->visible = jevel_f_upgrade->visible = false;
    stat_scr->visible = personal_scr->visible = false;
    // The personnel dialogs keep visible flags of their own. Left set, they would show again along
    // with their page.
    personal_scr->hide_dialogs();
}

void Jevel_main_scr::click_0() {
    hide_all();
    common_info->open();
}

void Jevel_main_scr::click_1() {
    hide_all();
    fabrica_scr->open();
    fabrica_tseh_control->redraw_f();
}

void Jevel_main_scr::click_2() {
    hide_all();
    personal_scr->open();
}

void Jevel_main_scr::click_3() {
    hide_all();
    stat_scr->open();
}

void Jevel_main_scr::click_close() {
    // The window does not hide itself here; the click only sets a flag in planet_scr.
    planet_scr::cross_yakor = 1;
}
