#pragma once

#include "Game/Jevel_factory/Factory_page.h"

/// The effectiveness dialog: three upgrades of the staff, none with a highest level.
class Personal_rise_ef : public Factory_page {
private:
    using Upgrade = factory_purchases::EffectUpgrade;

    void interface_generated() override;
    void show_state() override;
    /// One upgrade's row; gives the box of its price.
    Uni_pencil& offer(double top, Upgrade upgrade, std::string_view icon, Key name, Key gain, Key price);

    Uni_pencil* top_text = nullptr;      ///< The effectiveness now.
    Uni_pencil* text_price_1 = nullptr;  ///< The price of better workplaces.
    Uni_pencil* text_price_2 = nullptr;  ///< The price of courses.
    Uni_pencil* text_price_3 = nullptr;  ///< The price of the potion.
};
