#pragma once

#include "Game/planet/Planet_page.h"
#include "platform/restartable.h"

class buy_new_ess;
class essenc_page_scr;
class get_new_ess_scr;
class kirka_page_scr;
class no_kirk;
class planet_message;
class planet_page_scr;

/// The planet hub. It builds every page and window of the section and holds the handles through which they
/// reach each other.
class planet_scr : public Planet_page {
public:
    /// 1 asks the frame update to go back to the mine. The factory window's close button sets it too.
    static inline int cross_yakor = 0;

    essenc_page_scr* ecc_scr = nullptr;           ///< The fusion page.
    kirka_page_scr* kirk_scr = nullptr;           ///< The insertion page.
    planet_page_scr* plan_scr = nullptr;          ///< The amulet page.
    buy_new_ess* _buy_new_ess = nullptr;          ///< The essence shop.
    get_new_ess_scr* _get_new_ess_scr = nullptr;  ///< The draw screen.

    /// Shows the hub on its main view.
    void open();
    /// The work of a frame in which the hub is visible.
    void ef();
    /// Brings the fusion page, the insertion page and its pick list in line with newly drawn essences.
    void refresh_essences();
    void show_message(std::string_view message);

private:
    void InitScreen() override;
    void add_sub_screens();

    void cross_button_click() override { cross_yakor = 1; }
    void left_button_click();
    void center_button_click();
    void right_button_click();
    void buy_new_ess_click();

    no_kirk* no_kirk_scr = nullptr;  ///< Says that the amulets are locked.
    planet_message* scr_message = nullptr;

    static inline const platform::Restartable restartable{cross_yakor};
};
