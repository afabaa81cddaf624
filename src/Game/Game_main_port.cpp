#include "Game/AD_and_bonus/scr_new_gem_idle.h"
#include "Game/Game_main.h"
#include "Game/Jevel_factory/Jevel_main_scr.h"
#include "Game/mine/scr1_sprite.h"
#include "Game/shop/buy_new_kirka_sprite.h"
#include "Game/upgrades/scr3_sprite.h"

void Game_main::show_meteorite_find() {
    // PLUG meteorite counter
}

void Game_main::show_worker_find(int /*worker*/, int /*kind*/, bool /*critical*/) {
    // PLUG workers
}

void Game_main::show_worker_progress() {
    // PLUG workers
}

void Game_main::hide_auto_sell_labels() {
    // PLUG resource list
}

void Game_main::show_auto_sale(int /*kind*/) {
    // PLUG market, resource list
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
    // PLUG workers
}

void Game_main::scroll_lists_to_top() {
    reset();
}

void Game_main::reset_cards() {
    restart_cards();
}

void Game_main::show_new_run() {
    // PLUG resource list
    scr1->main_bonuses();
}
