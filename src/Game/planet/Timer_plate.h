#pragma once

#include "Uni_core/Screen.h"

/// The countdown of a fusion or a take-out, 170 x 36 units. It is out of sight until it slides in.
class Timer_plate : public Screen {
public:
    static constexpr double slide_seconds = 0.5;

    void show_time(double ms_left);
    /// Fades in while it comes from the left to where it was placed. Once there, it stays.
    void slide_in();
    void put_away();

private:
    void InitScreen() override;

    Label* time_text = nullptr;
    double home_x_ = 0;
};
