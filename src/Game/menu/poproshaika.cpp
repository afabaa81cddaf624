/*
 * Runs the dialogue as a small state machine: steep holds the step, and a click on one of the two
 * buttons asks for more, thanks or closes. Liking the game leads to the request for stars,
 * disliking it to the request for mail. The same two buttons serve the whole dialogue, so ask and
 * thank change their captions together with steep. Closing only starts the slide back, and
 * hide_when_put_away has to be called on later frames to end the drawing.
 */
#include "Game/menu/poproshaika.h"

#include "Game/common/looks.h"
#include "Logic/L_prestige.h"
#include "Logic/pearl_outlook.h"
#include "platform/numbers.h"
#include "shell/Main_state.h"
#include "shell/build_settings.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

// 140 units below tucked_y, which is 180.
constexpr double shown_y = 320;
constexpr double buttons_y = 56;
// Halfway between the two buttons' places: (87 + 327) / 2 = 207.
constexpr double lone_button_x = 207;

}  // namespace

void poproshaika::InitScreen() {
    constexpr ButtonLook answer = look::wood.with_caption_size(15);
    add_image("poproshaika_fon", {0, 0});
    question_ = &add_label(text(Text::rate_question), {24, 17, 565, 30}, {.size = 22, .color = ink::brown});
    text2 = &add_label("", {24, 12, 565, 40}, {.size = 15, .color = ink::brown});
    text3 = &add_label("", {115, 17, 305, 30}, {.size = 18, .color = ink::brown, .align = Align::right});
    pearl_ = &add_image("perl_s", {426, 15});
    button_left =
        &add_button(answer, {87, buttons_y}, text(Text::rate_like), [this] { button_left_click(); });
    button_right =
        &add_button(answer, {327, buttons_y}, text(Text::rate_dislike), [this] { button_right_click(); });
    text2->visible = text3->visible = pearl_->g()->visible = false;
}

void poproshaika::slide_out() {
    visible = true;
    animate(*this, 1, {.y = q::r(shown_y)});
}

// full_close sets the step when the slide back begins, so the step alone would hide the panel too
// early; the animation must have ended as well.
void poproshaika::hide_when_put_away() {
    if (steep == Step::finished && !is_animated(*this)) visible = false;
}

void poproshaika::button_left_click() {
    switch (steep) {
        case Step::question:
            Main_state::log_event("i_like_this_game");
            return ask(Step::asks_for_stars, Text::rate_ask_for_stars, Text::rate_agree,
                       Text::rate_already_done);
        case Step::asks_for_mail:
            Main_state::open_mail_to_maker();
            thank();
            return Main_state::log_event("mail");
        case Step::asks_for_stars:
            Main_state::open_link(build_settings::store_page);
            Main_state::log_event("go_to_play_market");
            return thank();
        case Step::thanks:
            // The pearls are credited here, not in thank, and full_close moves steep on at once,
            // so a second tap during the slide back adds nothing.
            platform::add_saturated(L_prestige::bonus_count_prestige, get_bonus_count);
            return full_close();
        case Step::finished:
            return full_close();
    }
}

// Refusing to write a mail closes the panel without a gift, while the right answer to the request
// for stars still earns the thanks.
void poproshaika::button_right_click() {
    if (steep == Step::question) {
        Main_state::log_event("unlike_this_game");
        ask(Step::asks_for_mail, Text::rate_ask_for_mail, Text::rate_will_write, Text::rate_close);
    } else if (steep == Step::asks_for_stars) {
        thank();
    } else {
        full_close();
    }
}

void poproshaika::ask(Step step, Text request, Text left, Text right) {
    steep = step;
    question_->visible = false;
    text2->set_text(text(request));
    text2->visible = true;
    button_left->text()->set_text(text(left));
    button_right->text()->set_text(text(right));
}

void poproshaika::thank() {
    steep = Step::thanks;
    // Stored once, so that the sum credited on OK is the one shown, even if the outlook changes in
    // between.
    get_bonus_count = pearl_outlook::rating_gift();
    text2->visible = false;
    text3->set_text(text(Text::rate_thanks) + " +" + q::get_string_many(get_bonus_count));
    text3->visible = pearl_->g()->visible = true;
    button_left->text()->set_text(text(Text::ok));
    button_left->set_x(q::r(lone_button_x));
    button_right->set_visible(false);
}

void poproshaika::full_close() {
    steep = Step::finished;
    animate(*this, 2, {.y = q::r(tucked_y)});
    main_param::poproshaika = 1;
}
