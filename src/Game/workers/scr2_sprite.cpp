/*
 * Runs the workers tab: the list, the totals under it and the button that hires. A hire lays the
 * list out again and starts a glide to its end, which the frame update then follows through
 * inst_repos. The price and the button are refreshed in each such update, so money earned
 * meanwhile shows up without a tap.
 */
#include "Game/workers/scr2_sprite.h"

#include "Game/AD_and_bonus/scr2_get_free_worker.h"
#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Logic/L_scr_2.h"
#include "Logic/hiring.h"
#include "platform/numbers.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr At hire_button{499, 321};
/// The glide aims a little past the end of the list, so that it does not crawl over the last units.
constexpr int glide_overshoot = 2;

}  // namespace

void scr2_sprite::InitScreen() {
    add_image("fon_2scr", {200, 50});
    zone_move = &add_screen<scr2_zone_move>({200, 53}, [this] { show_totals(); });
    add_image("scr2_bottom", {200, 317});
    text_bottom = &add_label("", {202, 320, 300, 50}, {.size = 15});
    // Stays in place under the hire button and is what is seen while that button is hidden.
    add_image("scr2_bottom_button_unactive", hire_button);
    hire_button_ = &add_button({"scr2_bottom_button", "scr2_bottom_button_pressed"}, hire_button,
                               [this] { click_new_hire(); });
    price_label_ = &add_label("", {hire_button.x + 40, hire_button.y + 10, 87, 26},
                              {.size = 17, .color = ink::white, .outline = ink::brown});
    show_price();
}

void scr2_sprite::entfr() {
    show_price();
    hire_button_->set_visible(hiring::is_possible());
    // Read before the layout, so the frame that finds the list at its end still lays it out once
    // before the flag is dropped.
    const bool at_end = zone_move->pos == scr2_zone_move::end_pos();
    if (inst_repos || at_end) zone_move->repos();
    if (at_end) inst_repos = false;
}

void scr2_sprite::reset() {
    zone_move->repos();
}

void scr2_sprite::click_new_hire() {
    // The button's visibility dates from the last update, so the condition is checked again at the
    // tap.
    if (hiring::is_possible()) {
        // The offer is opened before the hire, so that it gets the price of this worker and not of
        // the next.
        if (hiring::brings_offer()) Game_main::get_free_worker->open(hiring::price());
        hiring::hire();
        zone_move->repos();
        glide_to_newest_worker();
    }
    show_price();
    zone_move->ef_fast();
}

void scr2_sprite::glide_to_newest_worker() {
    const int target = scr2_zone_move::end_pos() - glide_overshoot;
    // Scrolling down makes pos negative: an end_pos of -100 gives a target of -102. A target of 0
    // or more means there is nothing to glide to, and inst_repos is left as it was.
    if (target >= 0) return;
    platform::animate(zone_move->pos, 1, target);
    inst_repos = true;
}

void scr2_sprite::show_price() {
    hire_price = hiring::price();
    price_label_->set_text(hiring::has_vacancy() ? q::get_string_many(hire_price) + "$" : "");
}

void scr2_sprite::show_totals() {
    double earned = 0;
    // The sum is made afresh from the hired workers each time, and the saturating addition keeps
    // huge earnings from overflowing it.
    for (const people_array_item& worker : L_scr_2::hired()) platform::add_saturated(earned, worker.get_many);
    text_bottom->set_text(text(Text::workers_count) + std::to_string(L_scr_2::open_people) + ") " +
                          text(Text::workers_have_earned) + ":\r" + q::get_string_many(earned) + "$");
}
