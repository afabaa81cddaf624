/*
 * Builds the game's screens and windows and switches between the tabs. InitScreen adds the tab
 * screens, then the bars, then the windows, and that order decides what covers what. A tap on a
 * tab goes through tab_click to that tab's handler, which calls select to hide the other screens,
 * settle the left column and mark the tab; the handlers other than the mine's then show their own
 * screen. The planet and factory handlers can refuse before select, which leaves the current tab
 * in place. The static handles are filled here, so they are null until InitScreen has run.
 */
#include "Game/Game_main.h"

#include <algorithm>

#include "Game/AD_and_bonus/bonus_12_h_main.h"
#include "Game/AD_and_bonus/gift_windows.h"
#include "Game/AD_and_bonus/scr2_get_free_worker.h"
#include "Game/AD_and_bonus/scr_new_gem_idle.h"
#include "Game/AD_and_bonus/show_bonus_idle_scr.h"
#include "Game/Jevel_factory/Jevel_main_scr.h"
#include "Game/common/Sound_switches.h"
#include "Game/common/looks.h"
#include "Game/dialogs/Option_scr.h"
#include "Game/dialogs/Whatsnew.h"
#include "Game/dialogs/gdrp_scr_sprite.h"
#include "Game/dialogs/little_window.h"
#include "Game/help/help_scr_1.h"
#include "Game/market/left_block_sprite.h"
#include "Game/market/scr4_sprite.h"
#include "Game/menu/menu_sprite.h"
#include "Game/mine/Mine_update_scr.h"
#include "Game/mine/scr1_sprite.h"
#include "Game/planet/info_about_ess.h"
#include "Game/planet/meteorit_main_menu.h"
#include "Game/planet/planet_message.h"
#include "Game/planet/planet_scr.h"
#include "Game/shop/buy_new_kirka_sprite.h"
#include "Game/upgrades/scr3_sprite.h"
#include "Game/upgrades/scr3_sprite_prestige.h"
#include "Game/workers/scr2_sprite.h"
#include "Logic/Kirka.h"
#include "Logic/L_prestige.h"
#include "Logic/planet/L_essenc.h"
#include "Uni_core/TextTooltip.h"
#include "platform/host.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "texts/Translater.h"

namespace {

constexpr double pearls_for_planet = 1000;
constexpr int highest_essence_that_opens_planet = 5;
constexpr int pickaxe_for_factory = 9;

constexpr double first_sub_tab_x = 50;
constexpr double sub_tab_step = 110;

// Element 0 is skipped, so kinds 1 to 5 are looked at. One opened kind is enough by itself, so
// with one the planet stays open even when the pearls drop below 1000.
bool planet_is_open() {
    const auto kinds = std::span(L_essenc::essenc_array).subspan(1, highest_essence_that_opens_planet);
    return L_prestige::balance() >= pearls_for_planet ||
           std::ranges::any_of(kinds, [](const essenc_array_item& kind) { return kind.open == 1; });
}

}  // namespace

void Game_main::InitScreen() {
    x = Main_state::x640;
    add_tab_screens();
    add_bars();
    add_windows();

    if (main_param::shoved_GDRP == 0) {
        platform::host().adverts.ask_whether_consent_is_needed([this] { show_gdrp(); }, [] {});
    }
    // Comes after all three building steps, because the handler uses the screens, the left column
    // and the tab bar.
    tab_click(Tab::mine);
    // The request is cleared as it is read, so one request opens the help once.
    if (std::exchange(show_help_first, 0) == 1) show_help();
    fps_text2 =
        &add_label("", {205, 0, 60, 20}, {.color = ink::white, .align = Align::left, .outline = ink::brown});
    fps_text2->visible = false;
}

void Game_main::add_tab_screens() {
    align_with_wide_area(*add_image("fon_main", {0, 0}).g());
    // A tap that no screen takes leads back to the mine.
    add_tap_area({-80, 50, 800, 430}, [this] { tab_click(Tab::mine); });
    // Neither hidden here nor by select, so the mine remains behind the screens of the other tabs.
    scr1 = &add_screen<scr1_sprite>({0, 0});
    scr2 = &add_hidden_screen<scr2_sprite>({0, 0});

    add_sub_tabs();
    scr3 = &add_hidden_screen<scr3_sprite>({0, 0});
    scr3_prestige = &add_hidden_screen<scr3_sprite_prestige>({0, 0});

    scr4 = &add_hidden_screen<scr4_sprite>({0, 0});

    // The short frame ends at 5 + 305 = 310, just above the meteorite counter at 315; the tall one
    // runs on to 375 over that place.
    left_block_quad = &add_edged_panel({5, 5, 190, 305});
    left_block_quad_2 = &add_edged_panel({5, 5, 190, 370});
    left_block = &add_screen<left_block_sprite>({5, 10});
    meteorit_fon_spr = &add_screen<meteorit_main_menu>({5, 315});
}

void Game_main::add_sub_tabs() {
    constexpr ButtonLook sub_tab{"vkladka_unactive", "vkladka"};
    // A braced list is evaluated from left to right, so the pieces are added in this order: the
    // marker covers a button, and the two icons lie over the marker.
    sub_tab_widgets_ = {
        &add_button(sub_tab, {first_sub_tab_x, 15}, [this] { vkl1_click(); }),
        &add_button(sub_tab, {first_sub_tab_x + sub_tab_step, 15}, [this] { vkl2_click(); }),
        vkl_active = &add_image("vkladka", {first_sub_tab_x, 15}),
        &add_image("dollar", {88, 21}),
        &add_image("perl_s", {196, 19}),
    };
}

void Game_main::add_bars() {
    tab_bar_ = &add_screen<Tab_bar>({0, 0}, [this](Tab tab) { tab_click(tab); });
    many_text = &add_label("", {300, 5, 240, 40}, {.size = 26, .color = ink::green, .outline = ink::white});
    const Uni_button& button_menu = add_button({"go_menu_button"}, {590, 0}, click_button_menu);
    Main_hints::myTextTooltip.Register(*many_text, text(Text::hint_money));
    Main_hints::myTextTooltip.Register(*button_menu.g(), text(Text::hint_menu));
    switches_ = &add_screen<Sound_switches>({505, 0});
}

void Game_main::add_windows() {
    // Everything added before it is dimmed, and the windows added after it stay clear. A tap on it
    // just clears the shop's flag, and the shop window follows a frame later.
    g_fon = &add_backdrop([] { Buy_new_kirka::visible = 0; });
    buy_new_kirka = &add_hidden_screen<buy_new_kirka_sprite>({5, 45});
    scr_planet = &add_hidden_screen<planet_scr>({0, 0});
    jevel_scr = &add_hidden_screen<Jevel_main_scr>({0, 0});
    scr_no_planet = &add_hidden_screen<planet_message>({0, 0});
    scr_help = &add_screen<help_scr_1>({0, 0});
    _info_about_ess = &add_hidden_screen<info_about_ess>({0, 0});
    bonus_12h = &add_hidden_screen<bonus_12_h_main>({120, 100});
    bonus_ad2h = &add_hidden_screen<bonus_ad_2hour>({180, 90});
    bonus_get_12 = &add_hidden_screen<bonus_12_hour>({180, 90});
    get_free_worker = &add_hidden_screen<scr2_get_free_worker>({45, 50});
    mine_scr = &add_hidden_screen<Mine_update_scr>({0, 30});
    option_scr = &add_hidden_screen<Option_scr>({0, 0});
    whatsnew_scr = &add_screen<Whatsnew>({0, 0});
    little_window_scr = &add_hidden_screen<little_window>({0, 0});
    scr_gem_idle = &add_hidden_screen<scr_new_gem_idle>({45, 50});
    idle_bonus = &add_hidden_screen<show_bonus_idle_scr>({170, 120});
    idle_no_ad = &add_hidden_screen<no_adver>({0, 0});
    scr_menu = &add_screen<menu_sprite>({0, 0});
}

void Game_main::show_gdrp() {
    // Added after the windows, so it lies over them.
    gdrp_scr = &add_screen<gdrp_scr_sprite>({0, 0});
}

void Game_main::click_button_menu() {
    scr_menu->visible = true;
    scr_menu->prev_scr = 0;
    main_param::pause_now = 1;
}

void Game_main::open_prestige_panel() {
    click_button_menu();
    scr_menu->show_reset();
    // Comes after click_button_menu, which sets prev_scr to 0.
    scr_menu->prev_scr = 1;
}

void Game_main::reset() {
    scr2->zone_move->scroll_to_top();
    left_block->scroll_to_top();
}

void Game_main::restart_cards() {
    scr3->restart();
    scr3_prestige->restart();
    scr4->prest_res();
}

bool Game_main::shop_is_shown() {
    return buy_new_kirka->visible;
}

void Game_main::show_help() {
    Main_state::log_event("show_help");
    scr_help->open();
}

void Game_main::show_litle_window(std::string_view message, int special) {
    little_window_scr->set_picture(special == 1 ? pickaxe_picture(pickaxe_for_factory) : "", {125, 100});
    little_window_scr->show(message);
}

void Game_main::tab_click(Tab tab) {
    // Tab values must count from 1 in the order of this table, so the tab with value 2 runs
    // but2_click. A new tab needs its handler at the matching place.
    static constexpr std::array handlers{&Game_main::but1_click,    &Game_main::but2_click,
                                         &Game_main::but3_click,    &Game_main::but4_click,
                                         &Game_main::button5_clicl, &Game_main::button6_clicl};
    (this->*handlers[static_cast<int>(tab) - 1])();
    // Runs even when a handler has refused to open its tab.
    main_param::pause_now = 0;
    Main_state::deact = 0;
}

// Leaves scr1 and the left column alone: the mine lies under the other screens, and select sets
// the column itself.
void Game_main::reset_all_screens_when_we_press_any_button() {
    scr2->visible = scr4->visible = false;
    scr3->visible = false;
    scr3_prestige->visible = false;
    scr_planet->visible = false;
    jevel_scr->visible = false;
    for (Widget* widget : sub_tab_widgets_) widget->set_visible(false);
}

void Game_main::select(Tab tab) {
    reset_all_screens_when_we_press_any_button();
    show_left_column(tab == Tab::mine || tab == Tab::workers);
    tab_bar_->mark(tab);
}

void Game_main::show_left_column(bool shown) {
    show_left_block = shown;
    left_block_quad->set_visible(shown);
    left_block->visible = shown;
    // Runs last, so that its choice for the column stands over the plain values set above.
    update_left_column();
}

void Game_main::but1_click() {
    select(Tab::mine);
}

void Game_main::but2_click() {
    select(Tab::workers);
    scr2->visible = true;
    scr2->zone_move->repos();
}

void Game_main::but3_click() {
    select(Tab::upgrades);
    // select has just hidden these, so they are shown after it.
    for (Widget* widget : sub_tab_widgets_) widget->set_visible(true);
    mark_sub_tab(1);
    scr3->visible = true;
    scr3->prest_restart();
    scr3->select_wind();
}

void Game_main::but4_click() {
    select(Tab::market);
    scr4->visible = true;
}

void Game_main::button5_clicl() {
    if (!planet_is_open()) {
        scr_no_planet->visible = true;
        return;
    }
    select(Tab::planet);
    L_essenc::open_es_scr = 1;
    scr_planet->open();
}

void Game_main::button6_clicl() {
    if (Kirka::open_kirk[pickaxe_for_factory] != 1) return show_litle_window(text(Key::factory_locked), 1);
    select(Tab::factory);
    jevel_scr->open();
}

void Game_main::vkl1_click() {
    // Takes the full route of a tab tap, which hides the pearl cards and puts the marker back.
    tab_click(Tab::upgrades);
}

// Swaps only the cards and moves the marker: the selected tab, the other sub-tab pieces and the
// pause stay as they are.
void Game_main::vkl2_click() {
    mark_sub_tab(2);
    scr3->visible = false;
    scr3_prestige->visible = true;
    scr3_prestige->Draw_screen();
}

void Game_main::mark_sub_tab(int number) {
    // Gives 50 for the first sub-tab and 160 for the second.
    vkl_active->set_x(first_sub_tab_x + sub_tab_step * (number - 1));
}
