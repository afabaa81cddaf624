/*
 * Builds the title screen and swaps between its two faces: the Play and Prestige buttons, or the
 * prestige panel in their place. show_reset hides the buttons and opens the panel, and
 * mouse_click_darc undoes that. enterframe passes the frame on to the panel only while the panel
 * is visible, but applies the sound switches on each call.
 */
#include "Game/menu/menu_sprite.h"

#include "Game/AD_and_bonus/scr_new_gem_idle.h"
#include "Game/Game_main.h"
#include "Game/common/Sound_switches.h"
#include "Game/common/looks.h"
#include "Game/menu/scr_menu_restart_sprite.h"
#include "Game/mine/scr1_sprite.h"
#include "shell/Main_state.h"
#include "shell/build_settings.h"
#include "shell/main_param.h"
#include "texts/Translater.h"

namespace {

void vk_click() {
    Main_state::open_link(build_settings::social_page);
}

void toggle_frame_rate() {
    Game_main::fps_text2->visible = !Game_main::fps_text2->visible;
}

}  // namespace

void menu_sprite::InitScreen() {
    x = Main_state::x800 - Main_state::x640;
    add_image("preloader_fon", {0, 0});
    button1 = &add_button(look::play, {270, 250}, text(Text::play), [this] { b1_click(); });
    button_reset = &add_button(look::wood, {300, 345}, text(Text::prestige), [this] { show_reset(); });
    if (main_param::this_lang == "ru") add_button({"vk_btn"}, {654, 422}, vk_click);
    add_tap_area({0, 0, 100, 100}, toggle_frame_rate);
    reset_scr = &add_hidden_screen<scr_menu_restart_sprite>({85, 46});
    switches_ = &add_screen<Sound_switches>({634, 4});
}

// Starts the game. main_bonuses is called without a number, so no mine upgrade fades in.
void menu_sprite::b1_click() {
    Game_main::scr_gem_idle->show_but();
    visible = false;
    main_param::pause_now = 0;
    Game_main::scr1->main_bonuses();
}

void menu_sprite::show_reset() {
    show_buttons(false);
    reset_scr->open();
}

void menu_sprite::mouse_click_darc() {
    reset_scr->visible = false;
    show_buttons(true);
    // Opened straight from the game, the panel has no menu to go back to, so the game resumes.
    // Otherwise the menu stays up and pause_now is left alone.
    if (prev_scr == 1) {
        main_param::pause_now = 0;
        visible = false;
    }
}

void menu_sprite::show_buttons(bool shown) {
    button1->set_visible(shown);
    button_reset->set_visible(shown);
}

void menu_sprite::enterframe() {
    if (reset_scr->visible) reset_scr->Draw_screen();
    switches_->apply();
}
