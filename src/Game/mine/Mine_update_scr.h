#pragma once

#include "Game/mine/Mine_update_zone.h"

/// Says that licences are short, and offers one for an advert.
class Mine_update_no_paper : public Screen {
public:
    Label* text_2 = nullptr;  ///< The countdown to the next licence.

private:
    void InitScreen() override;
    void click_ok() { visible = false; }
    void click_button_need_more();
};

/// The dialog that sells mine upgrades for money and licences.
class Mine_update_scr : public Screen {
public:
    /// Brings cards and texts up to date; for when it has just been shown.
    void redraw_one();
    void ef();

    Mine_update_zone* zone = nullptr;          ///< The cards.
    Mine_update_no_paper* no_paper = nullptr;  ///< The panel for when licences are short.

private:
    static constexpr int card_period_frames = 10;

    void InitScreen() override;
    void redraw();
    static void button_more_click();
    void cross_click() { visible = false; }

    Label* mine_line_ = nullptr;
    Label* licence_lines_ = nullptr;
    int qqq = card_period_frames - 1;  ///< Frames since the cards were redrawn.
};
