#pragma once

#include "Uni_core/Screen.h"

/// The gift chooser: a button and a clock for the free gift, and the same for the gifts for an advert.
class bonus_12_h_main : public Screen {
public:
    /// Corrects and shows the two clocks.
    void ef();

private:
    void InitScreen() override;
    Label& add_choice(double left, std::string_view caption, const Callback& on_click);
    void click_ok();
    static void click_button_need_more();
    void cross_click() { visible = false; }

    Label* top_text_timer = nullptr;  ///< The clock of the free gift.
    Label* bot_text_timer = nullptr;  ///< The clock of the gifts for an advert.
};
