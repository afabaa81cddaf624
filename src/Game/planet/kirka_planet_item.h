/*
 * Ties one pickaxe's number, fixed at construction, to the row's widgets, whose pointers start out
 * null. The list refreshes the whole row through `redraw`, and through `show_time_left` while an
 * essence is being taken out.
 */
#pragma once

#include "Uni_core/Screen.h"

class Gem_slots;
class Timer_plate;

/// The insertion page's row for one pickaxe.
class kirka_planet_item : public Screen {
public:
    explicit kirka_planet_item(int pickaxe) : nomer(pickaxe) {}

    void redraw();
    void show_time_left();

private:
    void InitScreen() override;

    void but_new_es_click() const;
    void but_remove_es_click();
    void button_moment_click() const;

    int nomer;  ///< The pickaxe.
    Gem_slots* chances_ = nullptr;
    Uni_image* essence_ = nullptr;
    Uni_button* take_out_button_ = nullptr;
    Uni_button* instant_button_ = nullptr;
    Timer_plate* timer_ = nullptr;
};
