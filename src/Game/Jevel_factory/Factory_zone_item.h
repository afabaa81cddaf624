#pragma once

#include "Game/Jevel_factory/Factory_page.h"

/// An open workshop's row in the workshops list.
class Factory_zone_item : public Factory_page {
public:
    explicit Factory_zone_item(int workshop) : nomer(workshop) {}

private:
    void interface_generated() override;
    void show_state() override;
    /// One line of the figures: a name, and the box of its value.
    Uni_pencil& figure(double top, Key name, Key placeholder, const LabelStyle& style);
    void click_control_tseh() const;

    int nomer;                                    ///< The workshop.
    Uni_pencil* image_obj = nullptr;              ///< What it makes.
    Uni_pencil* Txt_caption = nullptr;            ///< Its name and level.
    Uni_pencil* Box_speed_text = nullptr;         ///< Items a second.
    Uni_pencil* text_money_per_sec = nullptr;     ///< Income a second.
    Uni_pencil* text_money_total_tseh = nullptr;  ///< Income so far.
};
