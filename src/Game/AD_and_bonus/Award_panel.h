#pragma once

#include "Game/common/Shine.h"

/// The base of the windows that hand over a prize: a small parchment with a title, the prize before a turning
/// shine, and Ok. Its origin is the parchment's corner, and each window lists the pieces that it has.
class Award_panel : public Screen {
public:
    /// Turns the shine.
    virtual void ef() { shine_->ef(); }

protected:
    void add_parchment(std::string_view title, int title_lines = 1);
    void add_shine(At centre);
    /// The shine, a cushion and the places of a picture and an amount, all hidden.
    void add_prize();
    void add_ok(const ButtonLook& look);

    void show_prize(std::string_view picture, double amount);
    void hide_prize() { set_prize_visible(false); }

    virtual void click_ok() = 0;

private:
    void set_prize_visible(bool shown);

    Shine* shine_ = nullptr;
    Uni_image* cushion_ = nullptr;
    Uni_image* picture_ = nullptr;
    Label* amount_ = nullptr;
};
