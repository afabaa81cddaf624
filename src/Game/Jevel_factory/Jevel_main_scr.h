#pragma once

#include "Game/Jevel_factory/Factory_page.h"

class Common_info;
class Fabrica_tsex_control;
class Factoru_scr;
class Jevel_facory_upgrades;
class Personal_scr;
class Stat_scr;

/// The factory window: four pages, their dialogs, and the tab bar that lies over them all. Hiding it leaves
/// the page and any dialog as they are.
class Jevel_main_scr : public Factory_page {
public:
    Fabrica_tsex_control* fabrica_tseh_control = nullptr;  ///< The workshop dialog.
    Jevel_facory_upgrades* jevel_f_upgrade = nullptr;      ///< The choice of a level bonus.

private:
    void InitScreen() override;
    void interface_generated() override;
    void keep_books() override;

    void hide_all();
    void click_0();
    void click_1();
    void click_2();
    void click_3();
    static void click_close();

    Common_info* common_info = nullptr;    ///< The general page.
    Factoru_scr* fabrica_scr = nullptr;    ///< The workshops page.
    Personal_scr* personal_scr = nullptr;  ///< The personnel page.
    Stat_scr* stat_scr = nullptr;          ///< The report page.
};
