/*
 * Draws a gift, shows it and holds it in gift_ until Ok credits it. redraw starts each opening:
 * the advert window draws at once, while the free one draws only when due and otherwise counts
 * down in ef. free_gift::use runs on opening, advert_gift::use on Ok.
 */
#include "Game/AD_and_bonus/gift_windows.h"

#include "Game/Game_main.h"
#include "Game/common/countdown.h"
#include "Game/common/looks.h"
#include "texts/Translater.h"

namespace {

std::string picture_of(const Gift& gift) {
    if (gift.kind == Gift::Kind::pearls) return "perl";
    return gift.kind == Gift::Kind::gems ? gem_picture(gift.nomer) : essence_picture(gift.nomer, "_50");
}

}  // namespace

void Gift_window::InitScreen() {
    add_backdrop();
    add_parchment(text(Text::gift));
    add_prize();
    add_ok(look::green);
}

void Gift_window::select_award() {
    gift_ = Gift::draw();
    show_prize(picture_of(*gift_), gift_->amount);
}

void Gift_window::click_ok() {
    visible = false;
    // No gift is held during the countdown or after a first Ok, so nothing is credited then.
    if (!gift_) return;
    gift_->credit();
    // The upgrade cards and the market depend on the pearl count, which has just changed.
    if (gift_->kind == Gift::Kind::pearls) Game_main::restart_cards();
    gift_.reset();
}

void bonus_12_hour::InitScreen() {
    Gift_window::InitScreen();
    countdown_ = &add_label("", {20, 46, 260, 120}, {.size = 20, .color = ink::brown});
}

void bonus_12_hour::redraw() {
    const bool due = free_gift::is_due();
    countdown_->visible = !due;
    if (due) {
        free_gift::use();
        select_award();
    } else {
        hide_prize();
        write_countdown();
    }
}

void bonus_12_hour::ef() {
    Gift_window::ef();
    if (countdown_->visible) write_countdown();
}

void bonus_12_hour::write_countdown() {
    countdown_->set_text(text(Text::gift_countdown) +
                         countdown::hours_minutes_seconds(free_gift::time_left_ms()));
}

void bonus_ad_2hour::click_ok() {
    advert_gift::use();
    Gift_window::click_ok();
}
