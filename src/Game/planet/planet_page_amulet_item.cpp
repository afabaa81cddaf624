/*
 * Draws an amulet's card from its level in `L_planet::open_planet`, where 0 means not yet created.
 * `InitScreen` builds the widgets for every state, and `refresh_text` shows those that fit the
 * present one. Below the top level, `show_offer` adds what is lacking for the next. The button
 * buys nothing itself: it opens the page's shared dialog for this amulet.
 */
#include "Game/planet/planet_page_amulet_item.h"

#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Game/planet/amulet_looks.h"
#include "Game/planet/planet_page_amulet_buy.h"
#include "Game/planet/planet_page_scr.h"
#include "Game/planet/planet_scr.h"
#include "Logic/planet/L_planet.h"
#include "Logic/planet/amulet_levels.h"
#include "texts/Translater.h"

namespace {

constexpr At button{227, 152};

/// A line of the column beside the picture.
constexpr Box line(double y, double height) {
    return {182, y, 260, height};
}

// Gives an empty string when nothing is lacking, which clears the line on the card.
std::string shortfall_text(amulet_levels::Shortfall lacking) {
    if (!lacking.any()) return "";
    if (lacking.essences && lacking.meteorites) return text(Text::not_enough_of_both);
    // Exactly one of the two is lacking here, so testing one is enough.
    return text(lacking.essences ? Text::not_enough_essences : Text::not_enough_meteorites);
}

}  // namespace

void planet_page_amulet_item::InitScreen() {
    add_image("bg_amulet_big", {0, 0});
    picture_ = &add_image("", {6, 10});
    add_label(amulet_name(nomer), {198, 7, 228, 26}, {.size = 18, .color = ink::brown});
    level_line_ = &add_label("", line(32, 20), {.size = 14, .color = ink::green});
    effect_text = &add_label("", line(53, 79), {.size = 13});
    shortfall_line_ = &add_label("", line(132, 19), {.size = 12, .color = ink::red});
    fully_upgraded_ =
        &add_label(text(Text::fully_upgraded), line(146, 40), {.size = 18, .color = ink::green});
    // Red and green share one spot. Green is added second and lies over red, which shows when the
    // green picture is hidden.
    red_button_ = &add_button({"up_amul_red"}, button, [this] { lvl_up_click(); });
    green_button_ = &add_button(look::green.with_caption_size(15), button, "", [this] { lvl_up_click(); });
    refresh_text();
}

void planet_page_amulet_item::refresh_text() {
    const int level = L_planet::open_planet[nomer];
    const bool can_grow = level < L_planet::max_lvl;
    picture_->new_preload_texture(level > 0 ? amulet_picture(nomer, "_180") : "planet_quest_180");
    level_line_->set_text(amulet_level_text(nomer) + "/" + std::to_string(L_planet::max_lvl));

    // The lines depend on the level: at 0 the general effect and the next one, in between also the
    // present one, and at the top the general and the present one.
    std::string effects = amulet_effect_text(nomer);
    if (level > 0) effects += "\r" + present_effect_text(nomer);
    if (can_grow) effects += "\r" + next_effect_text(nomer);
    effect_text->set_text(effects);

    fully_upgraded_->visible = !can_grow;
    shortfall_line_->visible = can_grow;
    red_button_->set_visible(can_grow);
    green_button_->set_visible(can_grow);
    // At the top level there is no next price to ask for, and the widgets that `show_offer` fills
    // are hidden.
    if (can_grow) show_offer(level);
}

void planet_page_amulet_item::show_offer(int level) {
    // Measured against the advert price, so the button turns green once that offer is within
    // reach, even if the normal price is not.
    const auto lacking = amulet_levels::shortfall(nomer, amulet_levels::Offer::advert);
    shortfall_line_->set_text(shortfall_text(lacking));
    // The caption stays, over the red button.
    green_button_->g()->visible = !lacking.any();
    green_button_->text()->set_text(text(level == 0 ? Text::create_amulet : Text::upgrade_amulet));
    green_button_->text()->set_outline(lacking.any() ? look::on_red : look::on_green);
}

void planet_page_amulet_item::lvl_up_click() const {
    // Opens the dialog even when resources are lacking; the check for payment is made there.
    Game_main::scr_planet->plan_scr->buy_and_up->open(nomer);
}
