#pragma once

#include "Uni_core/Screen.h"
#include "texts/Text.h"

/// The rate-us panel, which slides out from behind the prestige panel. It sends a player who likes the game
/// to the store and one who does not to the mail, and thanks either with bonus pearls.
class poproshaika : public Screen {
public:
    /// Its place behind the prestige panel.
    static constexpr double tucked_y = 180;

    void slide_out();
    /// Stops drawing the panel once it has slid back for good.
    void hide_when_put_away();

private:
    enum class Step { question, asks_for_mail, asks_for_stars, thanks, finished };

    void InitScreen() override;
    void button_left_click();
    void button_right_click();
    void ask(Step step, Text request, Text left, Text right);
    void thank();
    void full_close();

    Step steep = Step::question;  ///< How far the dialogue has got.
    double get_bonus_count = 0;   ///< The pearls that the thanks promise.
    Label* question_ = nullptr;
    Label* text2 = nullptr;  ///< The request that follows the answer.
    Label* text3 = nullptr;  ///< The thanks.
    Uni_image* pearl_ = nullptr;
    Uni_button* button_left = nullptr;
    Uni_button* button_right = nullptr;
};
