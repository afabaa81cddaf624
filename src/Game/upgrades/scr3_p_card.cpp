/*
 * Builds the card of one pearl upgrade and sells its next level. The helpers turn the level tables
 * into a value line, whose unit and form depend on the upgrade. A purchase rewrites this card and
 * then has the tab check the other cards, since all of them are paid from the same pearls.
 */
#include "Game/upgrades/scr3_p_card.h"

#include "Game/common/looks.h"
#include "Game/upgrades/scr3_sprite_prestige.h"
#include "Logic/L_prestige.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

using enum PearlUpgrade;

// Indexed by the upgrade's number less 1, so the order has to follow the numbering of
// PearlUpgrade, not the order of the cards on the screen.
constexpr const char* pictures[pearl_upgrade_count] = {
    "upgrade_start_money", "upgrade_start_kirka", "upgrade_start_worker", "upgrade_speed",
    "upgrade_sale",        "upgrade_click",       "upgrade_crit_chance",  "upgrade_crit",
    "upgrade_meteorite",   "upgrade_workshop"};

/// The card lies under its title.
constexpr double top = 25;

/// A level's value, in the unit that the value line speaks of.
std::string value_text(PearlUpgrade upgrade, int level) {
    const L_card_p::Level& entry = L_card_p::at(upgrade, level);
    switch (upgrade) {
        case start_money:
        case worker_speed:
            return entry.label;
        case start_pickaxe:
            // Pickaxes are counted from 1, so level 0 already stands for pickaxe 1 and level 3 for
            // pickaxe 4.
            return std::to_string(level + 1);
        case free_workers:
            return std::to_string(level);
        case cheaper_pickaxes:
            // The table holds a price factor, while the line says how many times cheaper: a factor
            // of 0.5 reads as 2. The factor must not be 0.
            return q::get_string_many(1 / entry.value);
        default:
            return q::plain(entry.value);
    }
}

std::string value_line(PearlUpgrade upgrade) {
    const int level = L_prestige::level(upgrade);
    const bool complete = L_prestige::is_complete(upgrade);
    const std::string now = value_text(upgrade, level);
    // The entry after the present one is looked up only while a level is left to buy; a complete
    // upgrade shows its present value alone.
    const std::string next = complete ? "" : value_text(upgrade, level + 1);
    const std::string values = complete ? now : now + " --> " + next;
    switch (upgrade) {
        case start_money:
            return values + "$";
        case start_pickaxe:
            return text(Text::pickaxe_number) + values;
        case free_workers:
            return text(Text::free_workers_count) + values;
        case worker_speed:
            return text(Text::speed_seconds) + values;
        case cheaper_pickaxes:
            return text(Text::times_cheaper_before) + values +
                   (complete ? "" : text(Text::times_cheaper_after));
        case click_bonus:
            return text(Text::click_mining_bonus) + values + "%";
        case critical_chance:
            return text(Text::chance) + values + "%";
        case critical_quantity:
            return text(Text::quantity) + values + "%";
        default:
            // The sign and the percent are placed here for both values: 5 and 10 give "+5 -->
            // +10%", and a complete 10 gives "+ 10%".
            return complete ? "+ " + now + "%" : "+" + now + " --> +" + next + "%";
    }
}

}  // namespace

void scr3_p_card::InitScreen() {
    const int number = static_cast<int>(nomer);
    // The two cards of critical finds share one title.
    const double title_width = nomer == critical_chance ? 596 : 291;
    add_image("card_upgrade_scr3_el", {0, top});
    add_image(pictures[number - 1], {5, top + 4});
    prest_nomer_text =
        &add_label("", {5, top + 35, 52, 20},
                   {.size = 15, .color = ink::white, .align = Align::right, .outline = ink::brown});
    add_label(pearl_card_name(number), {2, top - 20, title_width, 20},
              {.size = 14, .color = ink::brown, .align = Align::left});
    text_name_2 = &add_label("", {58, top + 3, 182, 32}, {.size = 13, .align = Align::left});
    text_price = &add_label("", {58, top + 34, 160, 20},
                            {.size = 15, .color = ink::white, .align = Align::right, .outline = ink::brown});
    add_image("perlx_ss", {220, top + 35});
    button_upgrade = &add_button({"button_upgrade_scr3_el", "button_upgrade_scr3_el_pressed"}, {241, top + 4},
                                 [this] { button_click_up(); });
    refresh_text();
}

void scr3_p_card::refresh_text() {
    const int level = L_prestige::level(nomer);
    prest_nomer_text->set_text(std::to_string(level));
    // An upgrade not yet bought shows no number instead of a 0.
    prest_nomer_text->visible = level > 0;
    text_name_2->set_text(value_line(nomer));
    // The price is asked for only while there is a next level.
    text_price->set_text(L_prestige::is_complete(nomer) ? text(Text::fully_upgraded)
                                                        : q::get_string_many(L_prestige::price(nomer)));
    select_wind();
}

void scr3_p_card::select_wind() {
    button_upgrade->set_visible(L_prestige::can_buy(nomer));
}

void scr3_p_card::button_click_up() {
    L_prestige::buy(nomer);
    refresh_text();
    tab_.select_wind();
}
