#pragma once

#include <string_view>

#include "Game/Tab_bar.h"
#include "Logic/ScreenPort.h"
#include "Uni_core/Screen.h"
#include "platform/restartable.h"

class bonus_12_h_main;
class bonus_12_hour;
class bonus_ad_2hour;
class buy_new_kirka_sprite;
class gdrp_scr_sprite;
class help_scr_1;
class info_about_ess;
class Jevel_main_scr;
class left_block_sprite;
class little_window;
class menu_sprite;
class meteorit_main_menu;
class Mine_update_scr;
class no_adver;
class Option_scr;
class planet_message;
class planet_scr;
class scr1_sprite;
class scr2_get_free_worker;
class scr2_sprite;
class scr3_sprite;
class scr3_sprite_prestige;
class scr4_sprite;
class scr_new_gem_idle;
class show_bonus_idle_scr;
class Sound_switches;
class Whatsnew;

/// The screen manager. It builds every screen and window once, in a fixed stacking order, and from then on
/// only shows and hides them. Its origin is that of the 640-unit area. Building and tabs are in
/// Game_main.cpp, the frame update in Game_main_frame.cpp, and the rules' calls in Game_main_port.cpp.
class Game_main : public Screen, private ScreenPort {
public:
    // The handles through which screens reach each other.
    static inline scr1_sprite* scr1 = nullptr;                      ///< The mine.
    static inline scr2_sprite* scr2 = nullptr;                      ///< The workers.
    static inline scr3_sprite* scr3 = nullptr;                      ///< The gem upgrades.
    static inline scr3_sprite_prestige* scr3_prestige = nullptr;    ///< The pearl upgrades.
    static inline scr4_sprite* scr4 = nullptr;                      ///< The market.
    static inline left_block_sprite* left_block = nullptr;          ///< The resource list.
    static inline buy_new_kirka_sprite* buy_new_kirka = nullptr;    ///< The pickaxe shop.
    static inline planet_scr* scr_planet = nullptr;                 ///< The planet hub.
    static inline Jevel_main_scr* jevel_scr = nullptr;              ///< The factory window.
    static inline help_scr_1* scr_help = nullptr;                   ///< The help panel.
    static inline info_about_ess* _info_about_ess = nullptr;        ///< The pickaxe information window.
    static inline bonus_12_h_main* bonus_12h = nullptr;             ///< The gift chooser.
    static inline bonus_ad_2hour* bonus_ad2h = nullptr;             ///< The advert gift.
    static inline bonus_12_hour* bonus_get_12 = nullptr;            ///< The free gift.
    static inline scr2_get_free_worker* get_free_worker = nullptr;  ///< The free-worker offer.
    static inline Mine_update_scr* mine_scr = nullptr;              ///< The mine upgrades.
    static inline Option_scr* option_scr = nullptr;                 ///< The settings.
    static inline little_window* little_window_scr = nullptr;       ///< The message box.
    static inline scr_new_gem_idle* scr_gem_idle = nullptr;         ///< The away-time screen.
    static inline menu_sprite* scr_menu = nullptr;                  ///< The menu.
    static inline Label* fps_text2 = nullptr;                       ///< The frame rate; the menu toggles it.

    /// 1 opens the help panel when the manager is built.
    static inline int show_help_first = 0;

    static void click_button_menu();
    /// Opens the prestige panel so that closing it leads straight back to the game.
    static void open_prestige_panel();
    /// Scrolls the workers and the resource list to their tops.
    static void reset();
    /// Brings the upgrade cards and the market in line with a changed run or a changed pearl count.
    static void restart_cards();
    /// The window follows `Buy_new_kirka::visible` a frame late.
    static bool shop_is_shown();
    static void show_help();
    /// Shows the message box; `special` 1 adds the picture of the ninth pickaxe.
    static void show_litle_window(std::string_view message, int special = 0);

    /// The frame update, which the shell runs after its own step.
    void onEnterFrame();

private:
    void InitScreen() override;
    void add_tab_screens();
    void add_sub_tabs();
    void add_bars();
    void add_windows();
    void show_gdrp();

    void tab_click(Tab tab);
    void reset_all_screens_when_we_press_any_button();
    void select(Tab tab);
    void show_left_column(bool shown);
    void but1_click();
    void but2_click();
    void but3_click();
    void but4_click();
    void button5_clicl();
    void button6_clicl();
    void vkl1_click();
    void vkl2_click();
    void mark_sub_tab(int number);

    void measure_frame_rate();
    void update_left_column();
    void update_overlays();
    void update_open_windows();
    void update_money();
    void update_stock();
    void update_tab_screens();
    void update_shop();
    void follow_requests();

    void show_meteorite_find() override;
    void show_worker_find(int worker, int kind, bool critical) override;
    void show_worker_progress() override;
    void hide_auto_sell_labels() override;
    void show_auto_sale(int kind) override;
    void refresh_offers() override;
    void refresh_factory() override;
    void lay_out_away_time() override;
    void reset_workers_list() override;
    void scroll_lists_to_top() override;
    void reset_cards() override;
    void show_new_run() override;

    ScreenPort::Scope port_scope_{*this};

    Tab_bar* tab_bar_ = nullptr;
    Sound_switches* switches_ = nullptr;
    Label* many_text = nullptr;                      ///< The money.
    Shape* g_fon = nullptr;                          ///< Dims the game under the overlays.
    Uni_quad* left_block_quad = nullptr;             ///< The resource list's short frame.
    Uni_quad* left_block_quad_2 = nullptr;           ///< Its tall one, for when there are no meteorites.
    meteorit_main_menu* meteorit_fon_spr = nullptr;  ///< The meteorite counter.
    planet_message* scr_no_planet = nullptr;         ///< Says that the planet is locked.
    Whatsnew* whatsnew_scr = nullptr;
    show_bonus_idle_scr* idle_bonus = nullptr;  ///< The award of extra jewels.
    no_adver* idle_no_ad = nullptr;             ///< The no-advert notice.
    gdrp_scr_sprite* gdrp_scr = nullptr;        ///< The data-consent window, made only when needed.
    std::vector<Widget*> sub_tab_widgets_;
    Uni_image* vkl_active = nullptr;  ///< The marker of the selected sub-tab.

    bool show_left_block = false;  ///< The selected tab has the resource list beside it.
    int qcv = 0;                   ///< Frames since the take-out timers ran.
    int qcv2 = 0;                  ///< Frames since the stock was counted.
    int fps_tik = 0;               ///< Frames since the frame rate was measured.
    double temp_time = 0;          ///< The game clock when it was.

    static inline const platform::Restartable restartable{scr1,
                                                          scr2,
                                                          scr3,
                                                          scr3_prestige,
                                                          scr4,
                                                          left_block,
                                                          buy_new_kirka,
                                                          scr_planet,
                                                          jevel_scr,
                                                          scr_help,
                                                          _info_about_ess,
                                                          bonus_12h,
                                                          bonus_ad2h,
                                                          bonus_get_12,
                                                          get_free_worker,
                                                          mine_scr,
                                                          option_scr,
                                                          little_window_scr,
                                                          scr_gem_idle,
                                                          scr_menu,
                                                          fps_text2,
                                                          show_help_first};
};
