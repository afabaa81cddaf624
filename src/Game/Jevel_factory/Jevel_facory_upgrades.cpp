/*
 * Offers a choice of level bonuses on three cards. generate() prepares the offer, repaints the
 * cards and shows the dialog; a click takes that card's bonus, hides the dialog and refreshes the
 * factory window.
 */
#include "Game/Jevel_factory/Jevel_facory_upgrades.h"

#include "Game/Game_main.h"
#include "Game/Jevel_factory/Jevel_main_scr.h"

namespace {

constexpr double card_width = 180;
constexpr double card_height = 164;

PencilLook card_look(int rarity) {
    // Rarity indexes this array directly, so it must be 0, 1 or 2.
    constexpr std::array<Rgb, 3> outlines{0xC0C0C0, 0x3333FF, 0xFF6600};
    return paper::framed(0xD4B06A, outlines[rarity], 5);
}

}  // namespace

void Jevel_facory_upgrades::interface_generated() {
    sheet();
    close_cross();
    caption({50, 62, 540, 44}, text(Key::bonus_explanation), plain(16));
    box({20, 108, 600, 190}, paper::framed(0x6B4524, ink::brown, 2));
    // Cards are numbered from 1, and generate() fills them up to card_count, so each number up to
    // it needs its block here. Lefts 195 apart with cards 180 wide leave gaps of 15.
    block(1, 35, Key::bonus_1_placeholder);
    block(2, 230, Key::bonus_2_placeholder);
    block(3, 425, Key::bonus_3_placeholder);
    caption({50, 302, 540, 34}, text(Key::choose_bonus), plain(18));
}

void Jevel_facory_upgrades::block(int number, double left, Key placeholder) {
    Block& made = blocks_[number];
    made.face = &box({left, 121, card_width, card_height}, card_look(0));
    made.face->make_button([this, number] { block_f(number); });
    made.wording =
        &add_label(text(placeholder), {left + 10, 131, card_width - 20, card_height - 20}, plain(17));
}

void Jevel_facory_upgrades::generate() {
    // Must come before the loop, which reads the kinds of the prepared offer.
    level_bonus::prepare_offer();
    for (int number = 1; number <= level_bonus::card_count; ++number) {
        const int kind = level_bonus::kind_of_card(number);
        blocks_[number].face->generate_new(card_width, card_height, card_look(color));
        blocks_[number].wording->set_text(factory_bonus_text(kind, level_bonus::get_count(color, kind)));
    }
    visible = true;
}

void Jevel_facory_upgrades::block_f(int number) {
    level_bonus::take(number);
    visible = false;
    Game_main::jevel_scr->redraw_f();
}
