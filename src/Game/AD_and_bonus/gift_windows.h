#pragma once

#include <optional>

#include "Game/AD_and_bonus/Award_panel.h"
#include "Logic/gifts.h"

/// What the two gift windows share: a gift is drawn when the window opens and credited by its Ok.
class Gift_window : public Award_panel {
protected:
    void InitScreen() override;
    void click_ok() override;
    void select_award();

private:
    std::optional<Gift> gift_;  ///< Shown and not yet credited.
};

/// The free gift, or the countdown to it.
class bonus_12_hour : public Gift_window {
public:
    /// Draws the gift if it is due. One that comes due while the window is open waits for the next opening.
    void redraw();
    void ef() override;

private:
    void InitScreen() override;
    void write_countdown();

    Label* countdown_ = nullptr;
};

/// The gift for an advert.
class bonus_ad_2hour : public Gift_window {
public:
    void redraw() { select_award(); }

private:
    void click_ok() override;
};
