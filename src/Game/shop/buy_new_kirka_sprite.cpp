/*
 * Frames the pickaxe shop around its grid of cards and passes redraws and frame updates on to it.
 * Whether the shop is open, and for whom, is kept in the shared `Buy_new_kirka`.
 */
#include "Game/shop/buy_new_kirka_sprite.h"

#include "Game/common/looks.h"
#include "Game/shop/buy_new_kirka_card.h"
#include "Game/shop/buy_new_kirka_zone.h"
#include "shell/main_param.h"
#include "texts/Translater.h"

void buy_new_kirka_sprite::InitScreen() {
    add_edged_panel({0, 0, 630, 430}, 5);
    add_label(text(Text::pickaxe_shop_title), {40, 6, 575, 28}, {.size = 17, .color = ink::brown});
    add_button(look::cross, {-5, -20}, cross_click);
    zone = &add_screen<buy_new_kirka_zone>({0, 35});
}

void buy_new_kirka_sprite::open_for(int client) {
    Buy_new_kirka::visible = 1;
    // Set before the redraw and read again by a card when it buys.
    Buy_new_kirka::client = client;
    Redraw();
}

void buy_new_kirka_sprite::Redraw() {
    zone->redraw();
}

void buy_new_kirka_sprite::ef() {
    zone->ef_animation();
}

// Gives the price from the card's last `Redraw`, not a fresh one.
double buy_new_kirka_sprite::price_number(int pickaxe) const {
    return zone->card(pickaxe).price_number;
}

void buy_new_kirka_sprite::cross_click() {
    Buy_new_kirka::visible = 0;
}
