#pragma once

#include "Uni_core/Screen.h"

class Entering_button;
class scr_new_gem_idle_zone;

/// The away-time screen: what the workers and the factory brought in meanwhile, and more jewels for an
/// advert. The frame update shows it while `L_new_gem_idle::visible_it` is 1.
class scr_new_gem_idle : public Screen {
public:
    /// Shows the figures of the latest return.
    void reinit();
    /// Fades the buttons in, the first time it is called.
    void show_but();
    void click_ok();

private:
    void InitScreen() override;
    static void need_more_click();

    scr_new_gem_idle_zone* finds_ = nullptr;
    Uni_quad* q_2 = nullptr;                      ///< The frame of the factory line.
    Label* text_factory = nullptr;                ///< What the factory earned.
    Entering_button* button_ok = nullptr;         ///< Closes the screen.
    Entering_button* button_need_more = nullptr;  ///< More jewels for an advert.
    bool activ_show = false;                      ///< The buttons have been faded in.
};
