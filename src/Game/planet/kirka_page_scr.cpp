/*
 * Runs the insertion page: its rows of pickaxes, the pick list over them and the end of take-outs.
 * Due take-outs are finished through the insertion logic even while the page is closed, but
 * drawing waits until it is visible.
 */
#include "Game/planet/kirka_page_scr.h"

#include "Game/planet/kirka_planet_zone.h"
#include "Game/planet/kirka_spisok_essen.h"
#include "Logic/planet/insertion.h"
#include "texts/Translater.h"

using insertion::finish_due_take_outs;

void kirka_page_scr::InitScreen() {
    const auto close_pick_list = [this] { show_pick_list(false); };
    cross_button = &add_frame(text(Text::insertion_caption));
    zone = &add_screen<kirka_planet_zone>({20, 99});
    g_fon2 = &add_backdrop(close_pick_list);
    spisok_es = &add_screen<kirka_spisok_essen>({0, 0}, close_pick_list);
    // Hides the list through the same path as a tap outside it, once all three parts that this
    // touches exist.
    close_pick_list();
}

void kirka_page_scr::redraw() {
    // Stands before the visibility check, so that a closed page still completes its take-outs.
    finish_due_take_outs();
    if (!visible) return;
    zone->redraw();
    redraw_pick_list();
}

void kirka_page_scr::redraw_pick_list() {
    if (spisok_es->visible) spisok_es->redraw();
}

void kirka_page_scr::open_pick_list(int pickaxe) {
    spisok_es->nomer = pickaxe;
    show_pick_list(true);
    // Needs the list visible already, because redraw_pick_list skips a hidden one.
    redraw();
}

void kirka_page_scr::show_pick_list(bool shown) {
    spisok_es->visible = g_fon2->visible = shown;
    cross_button->set_visible(!shown);
}

void kirka_page_scr::ef() {
    // A full redraw is needed only when a take-out has ended; otherwise the remaining times are
    // enough.
    if (finish_due_take_outs()) redraw();
    if (visible) zone->show_times_left();
}

void kirka_page_scr::finish_remov(int pickaxe) {
    insertion::finish_take_out(pickaxe);
    redraw();
}
