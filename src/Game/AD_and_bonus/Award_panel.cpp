/*
 * Builds the pieces that prize windows put together in their own InitScreen, and fills them later.
 * A window that calls add_prize can use show_prize and hide_prize; one that calls only add_shine
 * cannot, as its cushion, picture and amount stay null.
 */
#include "Game/AD_and_bonus/Award_panel.h"

#include "Game/common/looks.h"
#include "shell/q.h"

namespace {

constexpr At prize{150, 96};
constexpr At ok_centre{150, 195};

}  // namespace

void Award_panel::add_parchment(std::string_view title, int title_lines) {
    add_image("award_fon_1", {0, 0});
    add_label(title, {25, 14, 250, 26.0 * title_lines}, {.size = 20, .color = ink::brown});
}

void Award_panel::add_shine(At centre) {
    shine_ = &add_screen<Shine>(centre);
}

void Award_panel::add_prize() {
    add_shine(prize);
    cushion_ = &add_image("bg_jewel", {prize.x - 40, prize.y - 40});
    picture_ = &add_image("", {prize.x - 25, prize.y - 25});
    amount_ = &add_label("", {25, 146, 250, 26}, {.size = 20, .color = ink::brown});
    // Comes last, because it reaches all four pieces through their pointers.
    hide_prize();
}

void Award_panel::add_ok(const ButtonLook& look) {
    Uni_button& ok = add_button(look, {0, 0}, "Ok", [this] { click_ok(); });
    // The button is made at the corner first, since its own size is needed to centre it on (150,
    // 195).
    ok.set_position(q::r(ok_centre.x) - ok.g()->width() / 2, q::r(ok_centre.y) - ok.g()->height() / 2);
}

void Award_panel::show_prize(std::string_view picture, double amount) {
    picture_->new_preload_texture(picture);
    amount_->set_text(q::get_string_many(amount));
    set_prize_visible(true);
}

void Award_panel::set_prize_visible(bool shown) {
    shine_->visible = amount_->visible = shown;
    cushion_->set_visible(shown);
    picture_->set_visible(shown);
}
