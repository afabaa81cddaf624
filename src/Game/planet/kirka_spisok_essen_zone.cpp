/*
 * Keeps one row for every kind of essence and shows those discovered. `add_items` builds the rows
 * hidden, `reset` picks the visible ones for a pickaxe and `repos` sets their places.
 */
#include "Game/planet/kirka_spisok_essen_zone.h"

#include "Game/common/looks.h"
#include "Game/planet/kir_spis_es_item.h"
#include "Logic/planet/L_essenc.h"
#include "texts/Translater.h"

namespace {

constexpr int row_step = 165;
constexpr int margin = 10;

}  // namespace

void kirka_spisok_essen_zone::add_items() {
    for (int kind = 1; kind <= essence_kind_count; ++kind) {
        // `kind` is captured by value, since the row's callback outlives the loop.
        es_array[kind] =
            &add_hidden_screen<kir_spis_es_item>({0, 0}, kind, [this, kind] { on_select_(kind); });
    }
    no_ess_text = &add_label(text(Text::no_essences), {50, 60, 335, 200}, {.color = ink::brown});
}

void kirka_spisok_essen_zone::repos() {
    for (int kind = 1; kind <= essence_kind_count; ++kind) {
        // With `pos` at 0, kind 1 stands at 10 and kind 2 at 175.
        const double top = pos + row_step * (kind - 1) + margin;
        place(*es_array[kind], {20, top});
    }
    content_extent = row_step * L_essenc::discovered_count() + 2 * margin;
}

void kirka_spisok_essen_zone::reset(int pickaxe) {
    for (int kind = 1; kind <= essence_kind_count; ++kind) {
        es_array[kind]->visible = L_essenc::essenc_array[kind].open == 1;
        es_array[kind]->Redraw(pickaxe);
    }
    no_ess_text->visible = L_essenc::discovered_count() == 0;
    // The extent depends on the discovered count, which may have grown since the last call.
    repos();
}
