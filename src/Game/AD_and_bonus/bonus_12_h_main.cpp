/*
 * Lets the player pick between two gifts, each with a button and a clock line that ef rewrites.
 * The free choice replaces this window with bonus_get_12, whether or not the gift is due, while
 * the advert choice leaves it open and shows bonus_ad2h once an advert has started. Both gift
 * windows need redraw on each opening, as that is where a gift is drawn.
 */
#include "Game/AD_and_bonus/bonus_12_h_main.h"

#include "Game/AD_and_bonus/gift_windows.h"
#include "Game/Game_main.h"
#include "Game/common/countdown.h"
#include "Game/common/looks.h"
#include "shell/Main_state.h"
#include "texts/Translater.h"

namespace {

std::string free_clock_text() {
    return free_gift::is_due() ? "Ok" : countdown::hours_minutes(free_gift::time_left_ms());
}

std::string advert_clock_text() {
    const int stored = advert_gift::stored();
    std::string count = std::to_string(stored) + "/" + std::to_string(advert_gift::most_stored);
    // A full store has nothing to count down to, so the time is left out.
    if (stored == advert_gift::most_stored) return count;
    return countdown::hours_minutes(advert_gift::time_left_ms()) + " (" + count + ")";
}

}  // namespace

void bonus_12_h_main::InitScreen() {
    add_backdrop([this] { cross_click(); });
    add_window({0, 0, 400, 145});
    add_label(text(Text::gift_choice_title), {40, 10, 320, 30}, {.size = 20, .color = ink::brown});
    top_text_timer = &add_choice(20, text(Text::gift_free), [this] { click_ok(); });
    bot_text_timer = &add_choice(210, text(Text::gift_for_advert), click_button_need_more);
    add_button(look::cross, {-14, -14}, [this] { cross_click(); });
}

Label& bonus_12_h_main::add_choice(double left, std::string_view caption, const Callback& on_click) {
    add_button(look::green, {left, 50}, caption, on_click);
    add_image("timer", {left, 96});
    return add_label("", {left + 32, 101, 126, 26}, {.size = 18, .color = ink::brown});
}

void bonus_12_h_main::ef() {
    // Both clocks are corrected before the texts read them.
    free_gift::correct_clock();
    advert_gift::correct_clock();
    top_text_timer->set_text(free_clock_text());
    bot_text_timer->set_text(advert_clock_text());
}

void bonus_12_h_main::click_ok() {
    visible = false;
    Game_main::bonus_get_12->visible = true;
    Game_main::bonus_get_12->redraw();
}

void bonus_12_h_main::click_button_need_more() {
    // The test for a due gift comes first, so no advert is started when there is nothing to give.
    if (!advert_gift::is_due() || !Main_state::start_rewarded_advert()) return;
    Main_state::log_event("bonus_rekl");
    Game_main::bonus_ad2h->visible = true;
    Game_main::bonus_ad2h->redraw();
}
