/*
 * Lays out the settings window and lets two buttons choose the number style, which is kept in
 * main_param::big_numbers_sposob_otobrajenia and not in the window. A click stores 0 or 1 and then
 * moves the marker to match. Closing only hides the window, since the choice is already stored.
 */
#include "Game/dialogs/Option_scr.h"

#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace {

constexpr At anchor{120, 50};
// The marker is 40 wide and straddles the outer edge of a button: 15 to 55 over the left edge at
// 35, or 380 to 420 over the right edge at 230 + 170 = 400.
constexpr double first_marker_x = 15;
constexpr double second_marker_x = 380;

constexpr ButtonLook style_button = look::green.with_caption_size(18).without_pressed_picture();
constexpr ButtonLook foot_button = look::orange.with_caption_size(18);
constexpr LabelStyle note{.size = 14, .color = ink::brown};

}  // namespace

void Option_scr::InitScreen() {
    place(*this, anchor);
    add_backdrop();
    interface_generated();
    // Has to follow interface_generated, which creates the marker.
    place_marker();
    add_label(text(Key::settings_title), {0, 0, 435, 65}, {.size = 18, .color = ink::brown});
    add_button(look::cross, {6, 5}, [this] { cross_button_click(); });
}

void Option_scr::interface_generated() {
    picture({0, 0, 435, 340}, "fon_2scr");
    card({14, 64, 407, 106});
    caption({14, 72, 407, 32}, text(Key::number_style), note);
    button({35, 114}, style_button, text(Key::number_style_exponent), [this] { b_1_click(); });
    button({230, 114}, style_button, text(Key::number_style_letters), [this] { b_2_click(); });
    image_select_point = &picture({first_marker_x, 104, 40, 40}, "buy_new_kirka_card_button_in_use");
    button({225, 272}, foot_button, text(Key::close), [this] { cross_button_click(); });
    box({14, 186, 407, 74}, paper::well(), text(Key::no_more_settings), note);
    button({20, 272}, foot_button, text(Key::write), write_mail);
}

void Option_scr::choose_style(int style) {
    main_param::big_numbers_sposob_otobrajenia = style;
    place_marker();
}

void Option_scr::place_marker() {
    // Any style other than 0 puts the marker at the second button.
    image_select_point->set_x(main_param::big_numbers_sposob_otobrajenia == 0 ? first_marker_x
                                                                              : second_marker_x);
}

void Option_scr::write_mail() {
    Main_state::open_mail_to_maker();
    Main_state::log_event("mail");
}
