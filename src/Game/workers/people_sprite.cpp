/*
 * Draws one worker's row, with the name, earnings, pickaxe, dig progress and finds. The row keeps
 * only the worker's index and reads the record in L_scr_2::peoples_array at each refresh, so the
 * same row can serve another worker once nomer changes. Its upgrade buttons open the pickaxe shop
 * for that worker, and the shop's cards supply the price that decides whether the green button
 * shows.
 */
#include "Game/workers/people_sprite.h"

#include <algorithm>

#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Game/shop/buy_new_kirka_sprite.h"
#include "Logic/L_scr_2.h"
#include "platform/numbers.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr int bar_height = 6;
constexpr Rgb bar_color = 0x3FAE2A;

constexpr At upgrade_button{372, 4};
constexpr At gem_start{150, 10};
constexpr At mark_start{200, 25};

/// Fades `object` in on its way up and to the right, and out again from half-way.
void fly(DisplayObject& object, At from) {
    // A new find can come while the last one is still in flight; the old animations must end
    // before the object is put back at its start.
    stop_animations(object);
    place(object, from);
    object.alpha = 0;
    animate(object, 1, {.x = q::r(from.x + 25), .y = q::r(from.y - 20), .alpha = 1});
    animate(object, 0.2, {.alpha = 0, .delay = 0.5});
}

bool can_afford_next(int pickaxe) {
    // The count is tested first, because the last pickaxe has no next card to take a price from.
    // The price is as fresh as that card's last refresh.
    return pickaxe < pickaxe_count &&
           main_param::total_many >= Game_main::buy_new_kirka->price_number(pickaxe + 1);
}

}  // namespace

void people_sprite_polzunok::InitScreen() {
    add_image("polzunok_worker", {0, 0});
    fill_ = &add<Shape>();
}

void people_sprite_polzunok::repos(int n) {
    // A dig period that still lies ahead leaves the bar empty.
    const double filled = std::clamp(length + n, 0, length);
    // The old rectangle has to go first, or a shorter bar would leave the longer one of the last
    // dig in sight.
    fill_->clear();
    fill_->fill_rect(to_pixels({.width = filled, .height = bar_height}), bar_color);
}

void people_sprite::InitScreen() {
    add_image("card_worker", {0, 0});
    name_label_ = &add_label("", {10, 3, 295, 22}, {.size = 16, .color = ink::brown, .align = Align::left});
    earnings_label_ =
        &add_label("", {10, 23, 303, 20}, {.size = 14, .color = ink::green, .align = Align::right});
    pickaxe_ = &add_image(pickaxe_picture(1), {312, 3});
    pickaxe_number_ =
        &add_label("", {340, 33, 29, 20},
                   {.size = 15, .color = ink::white, .align = Align::right, .outline = ink::brown});
    // This button lies under the green one at the same place with the same action, so the shop can
    // be opened even when the next pickaxe costs too much.
    add_button({"button_worker_unactive", "button_worker_unactive_pressed"}, upgrade_button,
               [this] { button_clicl_up(); });
    green_button_ = &add_button(look::arrow_up, upgrade_button, [this] { button_clicl_up(); });
    polz = &add_screen<people_sprite_polzunok>({10, 44});
    gem_get = &add_image(gem_picture(1), gem_start);
    crit_get = &add_image("crit", mark_start);
    gem_get->g()->alpha = crit_get->g()->alpha = 0;
}

void people_sprite::enterf() {
    const people_array_item& worker = L_scr_2::peoples_array[nomer];
    name_label_->set_text(worker.name);
    earnings_label_->set_text(text(Text::worker_has_earned) + q::get_string_many(worker.get_many) + "$  ");
    pickaxe_->new_preload_texture(pickaxe_picture(worker.kirka_level));
    pickaxe_number_->set_text(std::to_string(worker.kirka_level));
    green_button_->set_visible(can_afford_next(worker.kirka_level));
}

void people_sprite::show_progres_this_worker_dig() {
    constexpr int length = people_sprite_polzunok::length;
    // A percent_polz of 0.4 gives 295 * 0.4 - 295 = -177, which fills 118 units.
    polz->repos(platform::to_int(length * L_scr_2::peoples_array[nomer].percent_polz - length));
}

void people_sprite::animation_gem(int kind, bool critical) {
    gem_get->new_preload_texture(gem_picture(kind));
    fly(*gem_get->g(), gem_start);
    if (critical) fly(*crit_get->g(), mark_start);
}

void people_sprite::button_clicl_up() const {
    if (list_.mouse_mode_10px) return;
    // The shop counts workers from 1, as 0 is the player, so row index 0 opens it for client 1.
    Game_main::buy_new_kirka->open_for(nomer + 1);
}
