/*
 * Offers the price of a hire back in return for an advert. open stores the price, restarts the
 * buttons and sets main_param::get_free_worker_scr to 1. Accepting pays the price and shows the
 * confirmation over the offer, and the flag goes back to 0 on that window's Ok or on the refusal.
 */
#include "Game/AD_and_bonus/scr2_get_free_worker.h"

#include "Game/common/Entering_button.h"
#include "Game/common/looks.h"
#include "Logic/screen_state.h"
#include "platform/numbers.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "texts/Translater.h"

namespace {

constexpr Box button_size{0, 0, 190, 52};
constexpr At advert_button{59, 220};
/// The refusal slides out from under the advert button.
constexpr At refusal_start{100, 220};
// The advert button spans 59 to 249, so the refusal starts largely behind it at 100 and ends 51
// units clear of it.
constexpr double refusal_end_x = 300;

}  // namespace

void scr2_get_free_worker_done::InitScreen() {
    add_backdrop();
    add_parchment(text(Text::free_worker_received), 2);
    add_shine({150, 120});
    add_image("get_free_worker_50", {125, 95});
    add_ok(look::small_green);
}

void scr2_get_free_worker_done::click_ok() {
    main_param::get_free_worker_scr = 0;
    visible = false;
}

void scr2_get_free_worker::InitScreen() {
    add_window({0, 0, 550, 300}, 5);
    add_label(text(Text::free_worker_offer), {60, 20, 430, 64}, {.size = 22, .color = ink::brown});
    add_image("get_free_worker_100", {225, 98});
    // Added before the advert button so that it lies beneath it while sliding.
    button_ok = &add_screen<Entering_button>(refusal_start, look::green, button_size,
                                             text(Text::free_worker_decline), [this] { click_ok(); });
    button_need_more =
        &add_screen<Entering_button>(advert_button, look::orange, button_size, text(Text::free_worker_accept),
                                     [this] { need_more_click(); });
    // Added last, so that its backdrop covers both buttons.
    get_worker_done = &add_hidden_screen<scr2_get_free_worker_done>({125, 35});
}

void scr2_get_free_worker::open(double price) {
    // The buttons keep their places from an earlier offer, so they go back to the start before
    // entering again.
    reset_all();
    show_but();
    main_param::get_free_worker_scr = 1;
    hire_price = price;
}

void scr2_get_free_worker::reset_all() {
    button_ok->wait_at(refusal_start);
    button_need_more->wait_at(advert_button);
}

void scr2_get_free_worker::show_but() {
    button_need_more->enter(Entering_button::offer_delay);
    button_ok->enter(Entering_button::refusal_delay, refusal_end_x);
}

void scr2_get_free_worker::need_more_click() {
    // An offer that has been taken stays until the next frame.
    if (main_param::get_free_worker_scr == 0) return;
    const bool started = Main_state::start_rewarded_advert();
    Main_state::log_event("video_need_more_worker");
    if (!started) {
        // The offer stays open, so the player can try again or decline.
        main_param::no_ad = 1;
        return;
    }
    platform::add_saturated(main_param::total_many, hire_price);
    get_worker_done->visible = true;
    ++scr2_sprite_state::bonus_worker;
}

void scr2_get_free_worker::click_ok() {
    main_param::get_free_worker_scr = 0;
    visible = false;
    scr2_sprite_state::no_worker = 1;
}
