#pragma once

#include "Game/Jevel_factory/Factory_page.h"
#include "Game/common/Drag_zone.h"
#include "Logic/dimensions.h"

/// The report's totals, and the prompt that brings out the rows. The first row then covers the prompt.
class Stat_scr_zone_top : public Factory_page {
public:
    explicit Stat_scr_zone_top(Callback on_prompt) : b_1_click(std::move(on_prompt)) {}

private:
    void interface_generated() override;
    void show_state() override;

    Callback b_1_click;                            ///< Answers a tap on the prompt.
    Uni_pencil* Box_total_items = nullptr;         ///< Items made by all workshops.
    Uni_pencil* Box_total_money_earned = nullptr;  ///< Their income.
};

/// One workshop's row of the report.
class Stat_scr_zone_item : public Factory_page {
public:
    explicit Stat_scr_zone_item(int workshop) : nomer(workshop) {}

private:
    void interface_generated() override;
    void show_state() override;

    int nomer;                                  ///< The workshop.
    Uni_pencil* image_obj = nullptr;            ///< What it makes.
    Uni_pencil* Box_text_name = nullptr;        ///< The name of that.
    Uni_pencil* Box_text_make_count = nullptr;  ///< Items made.
    Uni_pencil* Box_text_earn_money = nullptr;  ///< Income so far.
};

/// The report's list: the totals and, once asked for, a row for each open workshop.
class Stat_scr_zone : public Drag_zone {
public:
    Stat_scr_zone() : Drag_zone(Axis::vertical, 600, 250) {}

    void repos() override;
    void redraw_f();

private:
    void add_items() override;

    bool show_all = false;                              ///< The rows have been asked for in this run.
    Stat_scr_zone_top* top_block = nullptr;             ///< The totals.
    PerWorkshop<Stat_scr_zone_item*> array_of_items{};  ///< The rows.
};
