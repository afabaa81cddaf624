/*
 * Reports what came in during the time away and offers more jewels for an advert. reinit copies
 * the figures from L_new_gem_idle into the factory line and the list, and show_but brings in the
 * buttons. Ok lifts the pause and clears visible_it, while a started advert prepares a bundle and
 * sets show_bonus; show_bonus_idle_scr adds that bundle to the stock on its own Ok.
 */
#include "Game/AD_and_bonus/scr_new_gem_idle.h"

#include <utility>

#include "Game/AD_and_bonus/scr_new_gem_idle_zone.h"
#include "Game/common/Entering_button.h"
#include "Game/common/looks.h"
#include "Logic/L_bonus.h"
#include "Logic/L_new_gem_idle.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

/// The extra jewels are worth this share of the time away.
constexpr double extra_share = 0.2;

constexpr Box factory_line{10, 244, 530, 40};
// Both heights leave the top of one more row in sight, to show that the list goes on.
constexpr int finds_height = 238;
// 238 holds five rows of 45 units and 13 more, and 193 holds four rows and the same 13. The list
// starts at 45, so the shorter one ends at 238, above the factory line at 244.
constexpr int finds_height_above_factory = 193;

}  // namespace

void scr_new_gem_idle::InitScreen() {
    add_backdrop();
    add_stretched_image("fon3_4", {-40, 0, 630, 365});
    q_2 = &add_panel(factory_line, 1);
    text_factory = &add_label("", factory_line, {.color = ink::green});
    add_label(text(Text::away_title), {-25, 10, 600, 30}, {.size = 19, .color = ink::brown});
    finds_ = &add_screen<scr_new_gem_idle_zone>({-29, 45});
    button_ok = &add_screen<Entering_button>({340, 300}, look::green, Box{0, 0, 170, 40}, "Ok",
                                             [this] { click_ok(); });
    button_need_more = &add_screen<Entering_button>({39, 290}, look::orange, Box{0, 0, 190, 52},
                                                    text(Text::more_jewels), need_more_click);
}

void scr_new_gem_idle::reinit() {
    const bool factory_earned = L_new_gem_idle::factory_money > 0;
    q_2->set_visible(factory_earned);
    text_factory->visible = factory_earned;
    text_factory->set_text(
        with_value(text(Key::factory_earned_away), "100", q::get_string_many(L_new_gem_idle::factory_money)));
    finds_->Draw_screen(factory_earned ? finds_height_above_factory : finds_height);
}

void scr_new_gem_idle::show_but() {
    // The flag is tested and set in one step, so later calls do not restart the fade.
    if (std::exchange(activ_show, true)) return;
    button_need_more->enter(Entering_button::offer_delay);
    button_ok->enter(Entering_button::refusal_delay);
}

void scr_new_gem_idle::click_ok() {
    L_new_gem_idle::visible_it = 0;
    main_param::pause_now = 0;
    visible = false;
}

void scr_new_gem_idle::need_more_click() {
    const bool started = Main_state::start_rewarded_advert();
    Main_state::log_event("video_need_more_gems");
    if (!started) return;
    // Ten hours away pass 2 to calculate_gem, as 0.2 * 10 = 2.
    L_bonus::calculate_gem(extra_share * L_new_gem_idle::delta_time / ms_per_hour);
    L_new_gem_idle::show_bonus = 1;
}
