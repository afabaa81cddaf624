#pragma once

#include "Logic/screen_state.h"
#include "Uni_core/Screen.h"

/// Stands in for the rows of older pickaxes, and offers to show them.
class Hidden_pickaxes_bar : public Screen {
public:
    static constexpr int bar_height = 50;

    explicit Hidden_pickaxes_bar(Callback on_show) : on_show_(std::move(on_show)) {}

    void set_count(int hidden);

private:
    void InitScreen() override;

    Callback on_show_;
    Label* message_ = nullptr;
};

/// Switches between buying for one worker and buying for all.
class Buy_mode_bar : public Screen {
public:
    explicit Buy_mode_bar(Callback on_change) : on_change_(std::move(on_change)) {}

    /// Puts the lit picture and the tick in place of the active mode's button.
    void redraw();

private:
    void InitScreen() override;
    void buy_s_click();
    void buy_all_click();

    Callback on_change_;
    Uni_button* buy_one_ = nullptr;
    Uni_button* buy_all_ = nullptr;
    Uni_image* lit_picture_ = nullptr;
    Uni_image* tick_ = nullptr;
};
