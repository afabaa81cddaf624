#pragma once

#include "Game/AD_and_bonus/Award_panel.h"

class Entering_button;

/// Confirms the free worker. Its backdrop covers the offer, so that one offer gives one worker.
class scr2_get_free_worker_done : public Award_panel {
private:
    void InitScreen() override;
    void click_ok() override;
};

/// Offers to refund the worker just hired for an advert. The frame update shows it while
/// `main_param::get_free_worker_scr` is 1.
class scr2_get_free_worker : public Screen {
public:
    /// Makes the offer for a hire that cost `price`.
    void open(double price);
    void ef() { get_worker_done->ef(); }

private:
    void InitScreen() override;
    void reset_all();
    void show_but();
    void need_more_click();
    void click_ok();

    double hire_price = 0;                                 ///< What the advert refunds.
    Entering_button* button_ok = nullptr;                  ///< Declines this offer and the later ones.
    Entering_button* button_need_more = nullptr;           ///< Starts the advert.
    scr2_get_free_worker_done* get_worker_done = nullptr;  ///< The confirmation.
};
