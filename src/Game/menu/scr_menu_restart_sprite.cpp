/*
 * Shows what a prestige reset would bring and carries it out. Draw_screen is the frame update, but
 * it rebuilds the texts only on one call in eleven, through refresh_texts. Both buttons close the
 * panel through the menu, which also has its own buttons to bring back. The rate-us panel is a
 * child of this one, starts hidden, and slides out when open finds that it is due.
 */
#include "Game/menu/scr_menu_restart_sprite.h"

#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Game/menu/menu_sprite.h"
#include "Game/menu/poproshaika.h"
#include "Logic/L_prestige.h"
#include "Logic/pearl_outlook.h"
#include "Logic/planet/L_planet.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

// Counted in calls of Draw_screen: ten return early and the eleventh refreshes.
constexpr int refresh_period = 11;

std::string price_bonus_line() {
    return text(Text::pearl_price_bonus_before) + q::fixed(L_planet::effect(Amulet::venus), 0) +
           text(Text::pearl_price_bonus_after);
}

std::string pearls_line() {
    return q::get_string_many(L_prestige::balance()) + " ( +" + q::get_string_many(pearl_outlook::gain()) +
           " " + text(Text::new_pearls) + ")";
}

// With a percent of 20 and a gain of 50 pearls, the brackets hold 20 / 100 * 50 = 10.
std::string amulet_line(double percent) {
    return text(Text::amulet_pearl_bonus) + "+" + q::plain(percent) + "% (+" +
           q::get_string_many(percent / 100 * pearl_outlook::gain()) + ")";
}

std::string next_pearl_line(const pearl_outlook::Goal& goal) {
    const std::string pearls = q::get_string_many(goal.pearls);
    return text(Text::next_pearl_earn) + q::get_string_many(goal.money_to_earn) + "$" +
           text(Text::next_pearl_to_get) +
           (goal.is_one_percent ? text(Text::next_pearl_one_percent) + " (" + pearls + " ) " : pearls) +
           text(Text::next_pearl_end);
}

}  // namespace

void scr_menu_restart_sprite::InitScreen() {
    constexpr Box sheet{0, 0, 630, 325};
    // Added before the sheet, so the sheet's picture covers it while it is tucked away.
    popr = &add_hidden_screen<poproshaika>({8, poproshaika::tucked_y});
    add_image("fon3_4", {sheet.x, sheet.y});
    // Without it, taps would reach the rate-us buttons through the picture.
    add_tap_area(sheet);
    add_label(text(Text::reset_explanation), {25, 14, 580, 92}, {.size = 16, .color = ink::brown});
    add_fill({65, 140, 500, 112}, ink::white, 0.35);
    text2 = &add_label("", {75, 146, 415, 36}, {.size = 26, .align = Align::right});
    text2_2 = &add_label("", {75, 182, 415, 22}, {.size = 16, .color = ink::green, .align = Align::right});
    add_image("perl", {502, 146});
    price_bonus_label_ =
        &add_label(price_bonus_line(), {20, 108, 590, 24}, {.size = 16, .color = ink::green});
    text_when_new_perl =
        &add_label("", {75, 206, 455, 42}, {.size = 15, .color = ink::brown, .align = Align::right});
    goal_pearl_ = &add_image("perlx_ss", {534, 227});
    goal_pearl_->set_visible(false);
    add_button(look::wood, {95, 262}, text(Text::reset), but_1_click);
    add_button(look::wood, {335, 262}, text(Text::cancel), but_2_click);
    calc_need_many();
    Draw_screen();
}

void scr_menu_restart_sprite::open() {
    visible = true;
    calc_need_many();
    if (pearl_outlook::rating_is_due()) popr->slide_out();
}

void scr_menu_restart_sprite::Draw_screen() {
    // Stands before the early return, so the rate-us panel is checked on each call and not just on
    // one in eleven.
    popr->hide_when_put_away();
    if (++qcv < refresh_period) return;
    qcv = 0;
    refresh_texts();
}

void scr_menu_restart_sprite::refresh_texts() {
    L_prestige::calculate_prestige();
    price_bonus_label_->set_text(price_bonus_line());
    text2->set_text(pearls_line());
    // The line stays empty until the amulet first gives something.
    if (const double percent = L_planet::effect(Amulet::saturn); percent > 0)
        text2_2->set_text(amulet_line(percent));
    // next_goal may give nothing; the line and its pearl then stay as they are, which at first
    // means empty and hidden.
    if (const auto goal = pearl_outlook::next_goal()) {
        text_when_new_perl->set_text(next_pearl_line(*goal));
        goal_pearl_->set_visible(true);
    }
}

// Closing the panel first brings the menu's buttons back, ready for the next time the menu is
// shown. That call hides the menu and resumes the game only if prev_scr is 1, so both are done
// here for the other case.
void scr_menu_restart_sprite::but_1_click() {
    but_2_click();
    L_prestige::reset_and_get_prestige();
    Game_main::scr_menu->visible = false;
    main_param::pause_now = 0;
    Main_state::log_event("Prestige_reset");
}

// Goes through the menu because hiding this panel alone would leave the menu without its buttons.
void scr_menu_restart_sprite::but_2_click() {
    Game_main::scr_menu->mouse_click_darc();
}
