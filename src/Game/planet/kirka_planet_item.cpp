/*
 * Shows one pickaxe's row on the insertion page, with its chances, its essence and the buttons for
 * inserting and taking out. The row keeps no state about the take-out: redraw asks the insertion
 * logic and picks the buttons to match. Starting a take-out redraws only this row, while
 * completing one early goes through the page, which redraws all that is visible.
 */
#include "Game/planet/kirka_planet_item.h"

#include "Game/Game_main.h"
#include "Game/common/Gem_slots.h"
#include "Game/common/looks.h"
#include "Game/planet/Timer_plate.h"
#include "Game/planet/kirka_page_scr.h"
#include "Game/planet/kirka_planet_zone.h"
#include "Game/planet/planet_scr.h"
#include "Logic/Kirka.h"
#include "Logic/planet/insertion.h"
#include "shell/Main_state.h"
#include "texts/Translater.h"

namespace {

constexpr Box essence_slot{284, 6, 104, 103};
constexpr At upper_button{394, 12};
constexpr At lower_button{394, 63};

constexpr Gem_slots::Layout chance_slots{
    .columns = 2,
    .step = {82, 30},
    .text_box = {33, 0, 48, 30},
    .text_style = {.size = 15, .color = ink::brown, .align = Align::left},
};

kirka_page_scr& page() {
    return *Game_main::scr_planet->kirk_scr;
}

}  // namespace

void kirka_planet_item::InitScreen() {
    add_panel({0, 0, 570, 115}, 2, Uni_quad::default_frame, 0xF6E5BA);
    add_image(pickaxe_picture(nomer, "_110"), {4, 3});
    add_label("#" + std::to_string(nomer), {7, 4, 60, 24}, number_on_picture(18));
    add_label(text(Text::basic_mining), {116, 3, 160, 18}, {.size = 14, .color = ink::brown});
    chances_ = &add_screen<Gem_slots>({120, 21}, chance_slots);

    add_panel(essence_slot);
    essence_ = &add_image("", {essence_slot.x + 2, essence_slot.y + 2});
    // The slot itself works like the insert button.
    add_tap_area(essence_slot, [this] { but_new_es_click(); });

    add_button(look::green, upper_button, text(Text::insert), [this] { but_new_es_click(); });
    take_out_button_ =
        &add_button(look::green, lower_button, text(Text::take_out), [this] { but_remove_es_click(); });
    // Shares its place with the insert button and is added later, so it covers that button during
    // a take-out.
    instant_button_ =
        &add_button(look::green, upper_button, text(Text::instantly), [this] { button_moment_click(); });
    // Takes the place of the take-out button, which redraw hides as long as the timer is shown.
    timer_ = &add_screen<Timer_plate>({lower_button.x, lower_button.y + 2});
}

void kirka_planet_item::redraw() {
    chances_->show_chances(nomer, " %");
    essence_->new_preload_texture(essence_picture(Kirka::es_kirk_array[nomer]));

    const bool taking_out = insertion::is_taking_out(nomer);
    // Offered only when there is an essence to take out and its take-out has not begun.
    take_out_button_->set_visible(insertion::holds_essence(nomer) && !taking_out);
    instant_button_->set_visible(taking_out);
    if (!taking_out) return timer_->put_away();
    // The time is written before the plate slides in, so that it does not arrive with an old
    // value.
    show_time_left();
    timer_->slide_in();
}

void kirka_planet_item::show_time_left() {
    timer_->show_time(insertion::time_left_ms(nomer));
}

void kirka_planet_item::but_new_es_click() const {
    // Taps are ignored while the zone's mouse_mode_10px is set, and the pick list stays closed.
    if (!page().zone->mouse_mode_10px) page().open_pick_list(nomer);
}

void kirka_planet_item::but_remove_es_click() {
    insertion::start_take_out(nomer);
    // Swaps the buttons and brings in the timer at once, as the page's own update only renews the
    // times.
    redraw();
}

void kirka_planet_item::button_moment_click() const {
    // The take-out is completed only if the call reports true; otherwise the timer simply runs on.
    if (Main_state::start_rewarded_advert()) page().finish_remov(nomer);
}
