#pragma once

#include "Game/Jevel_factory/Factory_page.h"

/// The effectiveness dialog: three upgrades of the staff, none with a highest level.
class Personal_rise_ef : public Factory_page {
private:
    using Upgrade = factory_purchases::EffectUpgrade;

    void interface_generated() override;
    void show_state() override;
    static void button_p2_f() { conclude(factory_purchases::buy_effect(Upgrade::workplaces)); }
    static void button_p5_f() { conclude(factory_purchases::buy_effect(Upgrade::courses)); }
    static void button_p10_f() { conclude(factory_purchases::buy_effect(Upgrade::potion)); }

    Uni_pencil* top_text = nullptr;      ///< The effectiveness now.
    Uni_pencil* text_price_1 = nullptr;  ///< The price of better workplaces.
    Uni_pencil* text_price_2 = nullptr;  ///< The price of courses.
    Uni_pencil* text_price_3 = nullptr;  ///< The price of the potion.
};
