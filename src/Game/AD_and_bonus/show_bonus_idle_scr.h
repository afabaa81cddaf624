#pragma once

#include "Game/AD_and_bonus/Award_panel.h"

/// The extra jewels for an advert on the away-time screen. The frame update shows it while
/// `L_new_gem_idle::show_bonus` is 1.
class show_bonus_idle_scr : public Award_panel {
public:
    /// Shows the last bundle.
    void new_award();

private:
    void InitScreen() override;
    void click_ok() override;
};
