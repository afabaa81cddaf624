#pragma once

#include "Game/Jevel_factory/Factory_page.h"

/// The dialog of one workshop, with its two ways to the next level. Its refresh, shown or not, is what ends a
/// timed upgrade, and only for the workshop it was last opened for.
class Fabrica_tsex_control : public Factory_page {
public:
    int nomer = 1;  ///< The workshop.

private:
    void interface_generated() override;
    void keep_books() override { factory_purchases::finish_timed_level(nomer); }
    void show_state() override;
    void show_used_gem();
    void show_upgrades();
    void up_top_f() const { conclude(factory_purchases::start_timed_level(nomer)); }
    void up_bot_f() const { conclude(factory_purchases::buy_instant_level(nomer)); }

    Uni_pencil* image_caption = nullptr;     ///< The workshop's name and level.
    Uni_pencil* image_obj = nullptr;         ///< What it makes.
    Uni_pencil* Box_speed_text = nullptr;    ///< Items a second.
    Uni_pencil* Box_peoples = nullptr;       ///< Its staff.
    Uni_pencil* image_gem_1 = nullptr;       ///< The gem it last worked.
    Uni_pencil* text_bonus_speed = nullptr;  ///< What its level adds to the speed.
    Uni_pencil* image_up_normal = nullptr;   ///< Starts the timed upgrade.
    Uni_pencil* text_top_upgrade = nullptr;  ///< The timed upgrade's price.
    Uni_pencil* image_timer = nullptr;       ///< The countdown, in place of those two.
    Uni_pencil* text_bot_upgrade = nullptr;  ///< The instant upgrade's price.
};
