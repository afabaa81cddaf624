/*
 * Shows one gem kind with its stock and price and sells it. Both labels are empty until enterframe
 * fills them, which the grid calls for cards in view and click_sell calls after a sale.
 */
#include "Game/market/scr4_gem_sprite.h"

#include "Game/common/looks.h"
#include "Logic/L_scr_4.h"
#include "Logic/total_res.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr int kind_sold_by_weight = 1;

}  // namespace

void scr4_gem_sprite::InitScreen() {
    add_image("card_gem_scr4", {0, 0});
    add_image(gem_picture(nomer), {25, 3});
    stock_label_ = &add_label("", {2, 52, 96, 19}, {.size = 15});
    price_label_ = &add_label("", {5, 70, 90, 18}, {.size = 14, .color = ink::green});
    add_button(look::small_green.with_caption_size(16), {5, 89}, text(Text::sell),
               [this] { click_sell_cick(); });
}

void scr4_gem_sprite::enterframe() {
    // Kind 1 reads "gr" and "$/gr"; the others have a bare number and "$".
    const bool by_weight = nomer == kind_sold_by_weight;
    stock_label_->set_text(q::get_string_many(total_res::gem_array[nomer]) + (by_weight ? "gr" : ""));
    price_label_->set_text(q::get_string_many(L_scr_4::array_price_all_gem_now[nomer]) +
                           (by_weight ? "$/gr" : "$"));
}

void scr4_gem_sprite::click_sell() {
    L_scr_4::sell(nomer);
    enterframe();
}

void scr4_gem_sprite::click_sell_cick() {
    // The button does nothing while the grid's mouse_mode_10px is set. Selling everything calls
    // click_sell directly and so passes by this check.
    if (!grid_.mouse_mode_10px) click_sell();
}
