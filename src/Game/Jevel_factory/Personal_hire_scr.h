#pragma once

#include "Game/Jevel_factory/Factory_page.h"

/// The hiring dialog: ten normal workers for pearls, or ten professionals for pearls and an advert.
class Personal_hire_scr : public Factory_page {
private:
    void interface_generated() override;
    void show_state() override;
    static void hire_click() { conclude(factory_purchases::hire_normal_workers()); }
    static void hire_click_2() { conclude(factory_purchases::hire_professionals()); }

    Uni_pencil* Top_text = nullptr;               ///< The staff and its effectiveness.
    Uni_pencil* max_count_worker_text = nullptr;  ///< The cap.
    Uni_pencil* text_ptice_top = nullptr;         ///< The price of normal workers.
    Uni_pencil* text_ptice_down = nullptr;        ///< The price of professionals.
};
