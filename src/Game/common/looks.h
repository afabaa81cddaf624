#pragma once

#include <string>

#include "Uni_core/Screen.h"

/// The colours of texts.
namespace ink {

inline constexpr Rgb black = 0x000000;
inline constexpr Rgb white = 0xFFFFFF;
inline constexpr Rgb brown = 0x3B2412;  ///< Headings, and the outline of all that is drawn.
inline constexpr Rgb green = 0x14571A;  ///< Money.
inline constexpr Rgb red = 0xA3230F;    ///< What is lacking.

}  // namespace ink

/// The buttons, with their sizes in design units.
namespace look {

constexpr ButtonLook push_button(std::string_view normal, std::string_view pressed, int size, Rgb outline) {
    return {normal, pressed, size, ink::white, outline};
}

inline constexpr Rgb on_green = 0x1D5410;
inline constexpr Rgb on_red = 0x6E1A12;
inline constexpr Rgb on_blue = 0x17406E;
inline constexpr Rgb on_orange = 0x7A3C06;

/// 260 x 80
inline constexpr ButtonLook play = push_button("menu_button", "menu_button_pressed", 36, on_green);
/// 180 x 60
inline constexpr ButtonLook large_green = push_button("button_dig", "button_dig_pressed", 26, on_green);
/// 170 x 40
inline constexpr ButtonLook green =
    push_button("buy_new_kirka_card_button_green", "buy_new_kirka_card_button_green_pressed", 20, on_green);
/// 90 x 36
inline constexpr ButtonLook small_green =
    push_button("card_gem_scr4_button", "card_gem_scr4_button_pressed", 20, on_green);
/// 190 x 52
inline constexpr ButtonLook blue = push_button("scr4_button_down", "scr4_button_down_pressed", 16, on_blue);
/// 190 x 52
inline constexpr ButtonLook orange =
    push_button("scr4_button_down_active", "scr4_button_down_active_pressed", 16, on_orange);
/// 200 x 47
inline constexpr ButtonLook wood =
    push_button("menu_button_litl", "menu_button_litl_pressed", 20, ink::brown);
/// 48 x 48
inline constexpr ButtonLook arrow_up{"button_worker", "button_worker_pressed"};
/// 44 x 44
inline constexpr ButtonLook cross{"buy_new_kirka_cross", "buy_new_kirka_cross_pressed"};

}  // namespace look

/// A number in the corner of a picture.
constexpr LabelStyle number_on_picture(int size, Align align = Align::left) {
    return {.size = size, .color = ink::white, .align = align, .outline = ink::brown};
}

/// The names of pictures that come in families. `size` picks a second size, such as "_30".
inline std::string gem_picture(int kind, const char* size = "") {
    return "res" + std::to_string(kind) + size;
}

inline std::string pickaxe_picture(int pickaxe, const char* size = "") {
    return "kirka" + std::to_string(pickaxe) + size;
}

inline std::string essence_picture(int kind, const char* size = "") {
    return "ess" + std::to_string(kind) + size;
}
