/*
 * Lays out the dialog that sells mine upgrades, with a small panel above it for when licences are
 * short, and keeps both up to date. ef renews the texts on each call but the cards on one call in
 * ten, while redraw_one does both at once. The dialog and the small panel can each start an advert
 * for a licence through the same helper.
 */
#include "Game/mine/Mine_update_scr.h"

#include "Game/Game_main.h"
#include "Game/common/countdown.h"
#include "Game/common/looks.h"
#include "shell/Main_state.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr ButtonLook wordy_button = look::green.with_caption_size(14);

/// False when no advert could be started.
bool get_licence_for_advert() {
    // Returning here keeps an advert that did not start from adding a licence or a log entry.
    if (!Main_state::start_rewarded_advert()) return false;
    Main_state::log_event("bonus_rekl");
    ++L_mine_update::papers_now;
    return true;
}

}  // namespace

void Mine_update_no_paper::InitScreen() {
    add_backdrop();
    add_window({0, 0, 400, 145});
    add_label(text(Text::not_enough_licences), {10, 14, 380, 30}, {.size = 20, .color = ink::brown});
    text_2 = &add_label("", {10, 50, 380, 24}, {.size = 15, .color = ink::brown});
    add_button(wordy_button, {20, 88}, text(Text::no_licence_close), [this] { click_ok(); });
    add_button(wordy_button, {210, 88}, text(Text::no_licence_get_now), [this] { click_button_need_more(); });
}

// Redraws the cards at once, so that a button which the new licence makes affordable need not wait
// for ef. The panel closes whether or not an advert started.
void Mine_update_no_paper::click_button_need_more() {
    if (get_licence_for_advert()) Game_main::mine_scr->zone->repos();
    visible = false;
}

void Mine_update_scr::InitScreen() {
    add_backdrop();
    add_stretched_image("poproshaika_fon", {13, -18, 614, 126});
    add_stretched_image("fon3_4", {13, 112, 614, 327});
    add_button(look::cross, {2, -27}, [this] { cross_click(); });
    add_label(text(Text::mine_upgrades_title), {60, -10, 520, 30}, {.size = 22, .color = ink::brown});
    mine_line_ = &add_label("", {30, 21, 580, 22}, {.color = ink::green});
    licence_lines_ =
        &add_label("", {26, 47, 300, 50}, {.size = 13, .color = ink::brown, .align = Align::right});
    add_image("paper_1", {330, 47});
    add_stretched_button(wordy_button, {384, 52, 226, 40}, text(Text::get_licence_now), button_more_click);
    zone = &add_screen<Mine_update_zone>({28, 128});
    no_paper = &add_hidden_screen<Mine_update_no_paper>({120, 130});
}

void Mine_update_scr::redraw_one() {
    zone->repos();
    redraw();
}

// qqq starts at 9, so the first call already redraws the cards; after that it takes ten calls.
void Mine_update_scr::ef() {
    redraw();
    if (++qqq < card_period_frames) return;
    qqq = 0;
    zone->repos();
}

void Mine_update_scr::redraw() {
    // Comes first because the countdown below reads the licence clock.
    L_mine_update::correct_licence_clock();
    const std::string wait =
        text(Text::licence_countdown) + countdown::hours_minutes_seconds(L_mine_update::time_to_licence_ms());
    licence_lines_->set_text(text(Text::licences_owned) + std::to_string(L_mine_update::papers_now) + " \r " +
                             wait);
    // Set even while the panel is hidden, so it has a current countdown when a card brings it up.
    no_paper->text_2->set_text(wait);
    mine_line_->set_text(text(Text::mine_level) + std::to_string(L_mine_update::count_levels) +
                         text(Text::mine_level_bonus) + q::get_string_many(L_mine_update::temp_percents) +
                         " %");
}

// The cards are not redrawn here; they follow at the next card refresh in ef.
void Mine_update_scr::button_more_click() {
    get_licence_for_advert();
}
