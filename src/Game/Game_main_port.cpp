/*
 * Passes game events on to the screens that display them, so a caller needs only Game_main and not
 * the screen classes behind it. The methods hold no state of their own and act on screens that
 * must already exist when they are called.
 */
#include "Game/AD_and_bonus/scr_new_gem_idle.h"
#include "Game/Game_main.h"
#include "Game/Jevel_factory/Jevel_main_scr.h"
#include "Game/market/left_block_sprite.h"
#include "Game/market/scr4_sprite.h"
#include "Game/mine/scr1_sprite.h"
#include "Game/planet/meteorit_main_menu.h"
#include "Game/shop/buy_new_kirka_sprite.h"
#include "Game/upgrades/scr3_sprite.h"
#include "Game/workers/scr2_sprite.h"

void Game_main::show_meteorite_find() {
    meteorit_fon_spr->f_new_meteor();
}

void Game_main::show_worker_find(int worker, int kind, bool critical) {
    scr2->zone_move->show_find(worker, kind, critical);
}

void Game_main::show_worker_progress() {
    scr2->zone_move->show_progres_all_worker_dig();
}

void Game_main::hide_auto_sell_labels() {
    left_block->hide_auto_sell_labels();
}

// The same kind picks the market card and the left block's row, so it has to be a valid index in
// both arrays; neither access checks it.
void Game_main::show_auto_sale(int kind) {
    scr4->zone->array_kard[kind]->enterframe();
    left_block->res_array[kind]->avto_sell_f();
}

void Game_main::refresh_offers() {
    scr3->select_wind();
    if (buy_new_kirka->visible) buy_new_kirka->Redraw();
}

void Game_main::refresh_factory() {
    jevel_scr->redraw_f();
}

void Game_main::lay_out_away_time() {
    scr_gem_idle->reinit();
}

void Game_main::reset_workers_list() {
    scr2->reset();
}

void Game_main::scroll_lists_to_top() {
    reset();
}

void Game_main::reset_cards() {
    restart_cards();
}

void Game_main::show_new_run() {
    left_block->repos();
    scr1->main_bonuses();
}
