#pragma once

#include "Game/Jevel_factory/Factory_page.h"

class Personal_hire_scr;
class Personal_rise_ef;

/// The personnel page: the size and the effectiveness of the staff, each with a dialog that raises it.
class Personal_scr : public Factory_page {
public:
    void hide_dialogs();

private:
    void interface_generated() override;
    void show_state() override;
    /// One half of the page; gives the box of its figure.
    Uni_pencil& half(double left, Key figure, Key action, const Callback& on_click);
    void hire_click();
    void rise_ef_click();

    Uni_pencil* Box_count_of_worker = nullptr;  ///< How many work here.
    Uni_pencil* Box_eff_total = nullptr;        ///< How effective they are.
    Personal_hire_scr* hire_scr = nullptr;      ///< The hiring dialog.
    Personal_rise_ef* rise_ef_scr = nullptr;    ///< The effectiveness dialog.
};
