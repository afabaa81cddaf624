#pragma once

#include <array>

#include "Logic/L_mine_update.h"
#include "Logic/screen_state.h"
#include "Uni_core/Screen.h"

/// The mine, where the player digs by hand. It is never hidden: the other tabs are drawn over it.
class scr1_sprite : public Screen, public scr1_sprite_state {
public:
    /// Shows the objects of the mine upgrades that have been bought; upgrade `n`, if given, fades in.
    void main_bonuses(int n = 0);
    void show_upgrade_and_gift_buttons();

private:
    /// One find floating up from the mine.
    struct FindSlot {
        Label* amount = nullptr;
        Uni_image* gem = nullptr;
        Uni_image* critical_mark = nullptr;
    };

    void InitScreen() override;
    void add_scenery();
    void add_buttons();
    void add_find_slots();

    void f_dig();
    void float_find(double anchor_x);
    void float_miss(double anchor_x);

    static void up_kirka_scr1();
    static void mine_upd_button_click();
    static void bonus_button_time_12h_click();
    static void click_button_option();
    static void button_click_help();

    Numbered<Uni_image*, L_mine_update::upgrade_count> upgrade_pictures_{};
    Uni_image* winch_rope_ = nullptr;
    Uni_button* mine_upd_button = nullptr;        ///< Opens the mine upgrades.
    Uni_button* bonus_button_time_12h = nullptr;  ///< Opens the gifts.
    std::array<FindSlot, 10> find_slots_;
    std::size_t nomer_of_array = 0;  ///< The slot that the next tap uses.
};
