/*
 * Fills the scrolling grid of upgrade cards and handles purchases from them. The zone makes one
 * card for each upgrade, and repos places the cards by number and scroll position and redraws
 * them. A click on a card goes through the dialog held by Game_main: it buys, has the whole grid
 * redrawn, since a purchase can change what the other cards may offer, and then updates the mine's
 * scenery.
 */
#include "Game/mine/Mine_update_zone.h"

#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Game/mine/Mine_update_scr.h"
#include "Game/mine/scr1_sprite.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr ButtonLook affordable = look::push_button(
    "buy_new_kirka_card_button_green_old", "buy_new_kirka_card_button_green_old_pressed", 14, look::on_green);
constexpr ButtonLook unaffordable = look::push_button("buy_new_kirka_card_button_red", {}, 14, look::on_red);

constexpr int columns = 4;
constexpr int column_step = 145;
constexpr int row_step = 185;
constexpr double margin = 5;

}  // namespace

void Mine_update_item::InitScreen() {
    picture_ = &add_image("mine_bonus_unknown", {0, 0});
    level_ = &add_label("", {11, 6, 100, 24},
                        {.size = 15, .color = ink::white, .align = Align::left, .outline = ink::brown});
    // Both buttons share one place and one action, and redraw shows just one of them. The red one
    // stays clickable so that a tap can bring up the panel about missing licences.
    green_button_ = &add_button(affordable, {15, 130}, " ", [this] { click_button(); });
    red_button_ = &add_button(unaffordable, {15, 130}, " ", [this] { click_button(); });
}

void Mine_update_item::redraw() {
    const bool possible = L_mine_update::can_buy(nomer);
    green_button_->set_visible(possible);
    red_button_->set_visible(!possible);

    const int licences = L_mine_update::price_licens(nomer);
    const std::string caption = q::get_string_many(L_mine_update::get_number_price(nomer)) + " $ \r " +
                                std::to_string(licences) + " " + licence_word(licences);
    green_button_->text()->set_text(caption);
    red_button_->text()->set_text(caption);

    const int level = L_mine_update::mine_updates_levels_array[nomer];
    level_->set_text(q::get_string_many(level) + " Lvl");
    // Upgrade 3 at level 2 shows "mine_bonus_3"; at level 0 the card keeps the unknown picture.
    picture_->new_preload_texture("mine_bonus_" + (level > 0 ? std::to_string(nomer) : "unknown"));
}

void Mine_update_item::click_button() {
    Mine_update_scr& dialog = *Game_main::mine_scr;
    // Asked before buy, which may change the licence count.
    if (!L_mine_update::has_licences_for(nomer)) dialog.no_paper->visible = true;
    L_mine_update::buy(nomer);
    dialog.zone->repos();
    Game_main::scr1->main_bonuses(nomer);
}

Mine_update_zone::Mine_update_zone() : Drag_zone(Axis::vertical, 580, 295, 0.21) {
    // Integer division counts full rows only, so upgrade_count has to be a multiple of 4. Eight
    // upgrades give 2 rows and an extent of 370.
    content_extent = L_mine_update::upgrade_count / columns * row_step;
}

void Mine_update_zone::add_items() {
    for (int upgrade = 1; upgrade <= L_mine_update::upgrade_count; ++upgrade) {
        cards[upgrade] = &add_screen<Mine_update_item>({0, 0}, upgrade);
    }
}

void Mine_update_zone::repos() {
    for (int upgrade = 1; upgrade <= L_mine_update::upgrade_count; ++upgrade) {
        // Upgrades count from 1 but columns and rows from 0. Upgrade 6 gets column 5 % 4 = 1 and
        // row 5 / 4 = 1, so it lies at x 150 and y 190 + pos.
        const int column = (upgrade - 1) % columns;
        const int row = (upgrade - 1) / columns;
        place(*cards[upgrade], {margin + column_step * column, margin + row_step * row + pos});
        cards[upgrade]->redraw();
    }
}
