/*
 * Holds one card for every kind of essence and shows those that are discovered. All cards are
 * created up front, so fusions are timed on hidden cards as well. Two frame counters in ef spread
 * the work: one steps the cards' timers, the other looks for newly discovered kinds.
 */
#include "Game/planet/essenc_page_zone.h"

#include "Game/common/looks.h"
#include "Game/planet/essenc_page_item.h"
#include "Logic/planet/L_essenc.h"
#include "texts/Translater.h"

namespace {

constexpr int card_step = 190;
constexpr int margin = 10;

constexpr int timer_period_frames = 31;
constexpr int discovery_period_frames = 11;

}  // namespace

void essenc_page_zone::add_items() {
    for (int kind = 1; kind <= essence_kind_count; ++kind) {
        array_ec[kind] = &add_hidden_screen<essenc_page_item>({0, 0}, kind);
    }
    no_ess_text = &add_label(text(Text::no_essences), {80, 40, 440, 160}, {.size = 18, .color = ink::brown});
    // Sets the cards' first visibility at once, instead of waiting for the eleventh call of ef.
    show_discovered_cards();
}

void essenc_page_zone::repos() {
    for (int kind = 1; kind <= essence_kind_count; ++kind) {
        // A card's place follows from its kind, not from how many cards are visible: unscrolled,
        // kind 3 stands at 190 * 2 + 10 = 390.
        const double left = pos + card_step * (kind - 1) + margin;
        place(*array_ec[kind], {left, 5});
    }
    const int discovered = L_essenc::discovered_count();
    // Three discovered kinds give 190 * 3 + 20 = 590, a margin at either end included.
    content_extent = card_step * discovered + 2 * margin;
    no_ess_text->visible = discovered == 0;
}

void essenc_page_zone::redraw() {
    for (int kind = 1; kind <= essence_kind_count; ++kind) array_ec[kind]->redraw();
}

void essenc_page_zone::ef() {
    if (++frames_since_timers_ >= timer_period_frames) {
        frames_since_timers_ = 0;
        for (int kind = 1; kind <= essence_kind_count; ++kind) array_ec[kind]->ef();
    }
    if (++frames_since_discovery_ >= discovery_period_frames) {
        frames_since_discovery_ = 0;
        show_discovered_cards();
    }
}

void essenc_page_zone::show_discovered_cards() {
    for (int kind = 1; kind <= essence_kind_count; ++kind) {
        array_ec[kind]->visible = L_essenc::essenc_array[kind].open == 1;
    }
}
