/*
 * Runs the purchase of an amulet's next level. `open` selects the amulet and `reset` fills in its
 * texts, prices and holdings; both buttons lead to `pay` with their own side. A successful
 * purchase hides the dialog and refreshes the amulet page behind it. The two sides differ in their
 * offer, which sets the price and the way of buying.
 */
#include "Game/planet/planet_page_amulet_buy.h"

#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Game/planet/Price_row.h"
#include "Game/planet/amulet_looks.h"
#include "Game/planet/planet_page_scr.h"
#include "Game/planet/planet_page_zone.h"
#include "Game/planet/planet_scr.h"
#include "texts/Translater.h"

namespace {

constexpr Box panel{5, 40, 630, 400};

}  // namespace

void planet_page_amulet_buy::InitScreen() {
    // The backdrop comes first, so that the panel and its buttons lie over it and only taps beside
    // the panel close the dialog.
    add_backdrop([this] { cross_button_click(); });
    add_tap_area(panel);  // The picture alone would let taps through to the backdrop.
    add_stretched_image("fon3_4", panel);
    add_button(look::cross, {11, 46}, [this] { cross_button_click(); });
    picture_ = &add_image("", {575, 46});
    caption_ = &add_label("", {60, 50, 510, 36}, {.size = 20, .color = ink::brown});
    effect_text_ = &add_label("", {17, 96, 606, 44}, {.size = 15});
    add_side(left_, {16, 148}, "normal_price_bg", text(Text::normal_price), text(Text::pay_normal_price),
             [this] { left_click(); });
    add_side(right_, {324, 148}, "bonus_price_bg_h280", text(Text::discount_price),
             text(Text::pay_discount_price), [this] { right_click(); });
}

// Builds one price block and stores its two rows in `side`, which `reset` and `pay` then use.
// Everything is placed from `corner`: for the right side, at {324, 148}, the button lands at {359,
// 354}.
void planet_page_amulet_buy::add_side(Side& side, At corner, std::string_view background,
                                      std::string_view heading, std::string_view caption,
                                      const Callback& on_click) {
    add_image(background, corner);
    add_label(heading, {corner.x + 15, corner.y + 14, 270, 36}, {.size = 20, .color = ink::brown});
    side.essences = &add_screen<Price_row>({corner.x + 15, corner.y + 60});
    side.meteorites = &add_screen<Price_row>({corner.x + 15, corner.y + 130});
    add_stretched_button(look::blue, {corner.x + 35, corner.y + 206, 230, 56}, caption, on_click);
}

void planet_page_amulet_buy::open(int amulet) {
    // The amulet must be set before `reset`, which reads all its texts and costs by this number.
    nomer_planet = amulet;
    reset();
    visible = true;
}

void planet_page_amulet_buy::reset() {
    picture_->new_preload_texture(amulet_picture(nomer_planet, "_50"));
    caption_->set_text(amulet_name(nomer_planet) + ".  " + amulet_level_text(nomer_planet));
    effect_text_->set_text(amulet_effect_text(nomer_planet) + "\r" + present_effect_text(nomer_planet) +
                           ". " + next_effect_text(nomer_planet));

    const amulet_levels::Cost held = amulet_levels::held(nomer_planet);
    // The list holds copies of the sides, but their pointers still lead to the same rows on the
    // screen.
    for (const Side& side : {left_, right_}) {
        const amulet_levels::Cost price = amulet_levels::price(nomer_planet, side.offer);
        side.essences->show(essence_picture(nomer_planet, "_50"), price.essences, held.essences);
        side.meteorites->show("piece_50", price.meteorites, held.meteorites);
    }
}

void planet_page_amulet_buy::pay(const Side& side) {
    const amulet_levels::Shortfall lacking = amulet_levels::shortfall(nomer_planet, side.offer);
    // Each resource is tested by itself, so both rows shake when both fall short.
    if (lacking.essences) side.essences->shake();
    if (lacking.meteorites) side.meteorites->shake();
    // If `buy` returns false, the dialog stays open and the page is left as it is.
    if (!amulet_levels::buy(nomer_planet, side.offer)) return;

    visible = false;
    planet_page_scr& page = *Game_main::scr_planet->plan_scr;
    page.zone->reset();
    // The jump row needs its own refresh: a purchase that takes an amulet from level 0 to 1
    // changes its icon.
    page.reset();
}
