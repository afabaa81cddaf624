/*
 * Runs one frame of the game. Window visibility is copied from shared flags such as
 * L_new_gem_idle::visible_it, and the screens on show are then advanced, with slower work done on
 * every 11th or 6th frame. Updates may raise requests as they run, so follow_requests() comes
 * after them and answers in the same frame. For windows driven by a flag, change the flag: a
 * visible field set directly is overwritten on the next pass.
 */
#include "Game/AD_and_bonus/bonus_12_h_main.h"
#include "Game/AD_and_bonus/gift_windows.h"
#include "Game/AD_and_bonus/scr2_get_free_worker.h"
#include "Game/AD_and_bonus/scr_new_gem_idle.h"
#include "Game/AD_and_bonus/show_bonus_idle_scr.h"
#include "Game/Game_main.h"
#include "Game/common/Sound_switches.h"
#include "Game/dialogs/little_window.h"
#include "Game/market/left_block_sprite.h"
#include "Game/market/scr4_sprite.h"
#include "Game/menu/menu_sprite.h"
#include "Game/mine/Mine_update_scr.h"
#include "Game/mine/scr1_sprite.h"
#include "Game/planet/essenc_page_scr.h"
#include "Game/planet/get_new_ess_scr.h"
#include "Game/planet/kirka_page_scr.h"
#include "Game/planet/meteorit_main_menu.h"
#include "Game/planet/planet_scr.h"
#include "Game/shop/buy_new_kirka_sprite.h"
#include "Game/upgrades/scr3_sprite.h"
#include "Game/workers/scr2_sprite.h"
#include "Logic/Kirka.h"
#include "Logic/L_new_gem_idle.h"
#include "Logic/planet/L_planet.h"
#include "Logic/show_res.h"
#include "Logic/total_res.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "shell/q.h"

namespace {

constexpr double frame_rate_period_ms = 500;
constexpr int take_out_period_frames = 11;
constexpr int stock_period_frames = 6;
constexpr int pickaxe_for_extras = 6;

}  // namespace

// The order matters: where several flags are up, it decides which window wins.
void Game_main::onEnterFrame() {
    if (Main_state::deact == 1) return;

    measure_frame_rate();
    if (scr_planet->_get_new_ess_scr->visible) scr_planet->_get_new_ess_scr->ef();

    update_left_column();
    if (Kirka::open_kirk[pickaxe_for_extras] > 0) scr1->show_upgrade_and_gift_buttons();
    update_overlays();
    meteorit_fon_spr->ef();

    update_open_windows();
    if (++qcv >= take_out_period_frames) {
        qcv = 0;
        scr_planet->kirk_scr->ef();
    }
    update_money();
    if (++qcv2 >= stock_period_frames) {
        qcv2 = 0;
        update_stock();
    }
    update_tab_screens();
    update_shop();
    follow_requests();
    switches_->apply();
}

// Counts frames until more than 500 ms have passed, then shows the average: 30 frames in 510 ms
// give 1000 * 30 / 510, about 58.8.
void Game_main::measure_frame_rate() {
    ++fps_tik;
    const double elapsed = Main_state::now_date_time - temp_time;
    // A clock set back starts a new measurement too.
    if (elapsed >= 0 && elapsed <= frame_rate_period_ms) return;
    if (fps_text2->visible && elapsed > 0) fps_text2->set_text(q::fixed(1000.0 * fps_tik / elapsed, 0));
    fps_tik = 0;
    temp_time = Main_state::now_date_time;
}

void Game_main::update_left_column() {
    const bool has_meteorites = L_planet::meteor > 0;
    left_block_quad_2->set_visible(show_left_block && !has_meteorites);
    meteorit_fon_spr->visible = show_left_block && has_meteorites;
    if (meteorit_fon_spr->visible) meteorit_fon_spr->show_count();
}

void Game_main::update_overlays() {
    scr_gem_idle->visible = L_new_gem_idle::visible_it == 1;
    if (scr_gem_idle->visible) {
        main_param::pause_now = 1;
        mine_scr->visible = false;
    }

    get_free_worker->visible = main_param::get_free_worker_scr == 1;
    if (get_free_worker->visible) get_free_worker->ef();

    idle_bonus->visible = L_new_gem_idle::show_bonus == 1;
    if (idle_bonus->visible) {
        // Dropping no_ad keeps idle_no_ad from covering the bonus unless a later update raises the
        // flag again. The pause is set after click_ok(), so it stands whatever that call leaves
        // there.
        main_param::no_ad = 0;
        scr_gem_idle->click_ok();
        main_param::pause_now = 1;
        idle_bonus->new_award();
        idle_bonus->ef();
    }

    // Hidden on each pass and shown again by follow_requests() while no_ad is 1, so the window
    // goes away once the flag drops.
    idle_no_ad->visible = false;
    g_fon->visible = main_param::show_help == 1 || main_param::get_free_worker_scr == 1 ||
                     Buy_new_kirka::visible == 1 || L_new_gem_idle::visible_it == 1 ||
                     L_new_gem_idle::show_bonus == 1;
}

void Game_main::update_open_windows() {
    if (mine_scr->visible) mine_scr->ef();
    if (bonus_12h->visible) bonus_12h->ef();
    if (bonus_ad2h->visible) bonus_ad2h->ef();
    if (bonus_get_12->visible) bonus_get_12->ef();

    if (scr4->visible) scr4->enterframe();
}

void Game_main::update_money() {
    many_text->set_text(q::get_string_many(main_param::total_many));
    // The negated >= also resets a floating-point NaN to 0, which a plain < 0 test would let
    // through.
    if (!(main_param::total_many >= 0)) main_param::total_many = 0;
}

void Game_main::update_stock() {
    total_res::calculate();
    if (left_block->visible) left_block->update_info();
    show_res::ef();
}

void Game_main::update_tab_screens() {
    if (scr2->visible) scr2->entfr();

    if (scr3->visible) scr3->ef();

    if (scr_menu->visible) scr_menu->enterframe();
    scr_planet->ecc_scr->ef();
    if (scr_planet->visible) scr_planet->ef();
}

void Game_main::update_shop() {
    // The flag is read once, before ef(), so a close made inside ef() hides the window on the next
    // frame, not this one.
    const bool open = Buy_new_kirka::visible == 1;
    if (open) buy_new_kirka->ef();
    buy_new_kirka->visible = open;
    if (!open && Buy_new_kirka::client > 0) scr2->zone_move->repos();
}

void Game_main::follow_requests() {
    if (main_param::no_ad == 1) {
        idle_no_ad->visible = true;
        main_param::pause_now = 1;
    }
    // std::exchange() clears the request as it reads it, so the tab switches once; a flag left at
    // 1 would force the mine tab on every frame.
    if (std::exchange(planet_scr::cross_yakor, 0) == 1) tab_click(Tab::mine);
    if (std::exchange(main_param::click_prestig, 0) == 1) tab_click(Tab::mine);
}
