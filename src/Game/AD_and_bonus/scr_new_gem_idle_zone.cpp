/*
 * Lays out what was found while away as a centred grid that scrolls. Draw_screen refreshes the
 * cells first, because repos relies on their visibility to find the end of the content. repos
 * places the gem kinds in order and the meteorites last.
 */
#include "Game/AD_and_bonus/scr_new_gem_idle_zone.h"

#include <algorithm>
#include <cmath>

#include "Game/common/looks.h"
#include "Logic/L_new_gem_idle.h"
#include "platform/numbers.h"
#include "shell/q.h"

namespace {

using Cell = scr_new_gem_idle_item;

constexpr int most_columns = 5;
constexpr int column_step = 122;
constexpr int row_step = 45;
constexpr int cell_height = 40;

/// The gem kinds found while away.
struct FoundKinds {
    int count = 0;
    // Starts past last, so the loop in repos places no gem cell when nothing was found.
    int first = 1;
    int last = 0;
};

FoundKinds found_kinds() {
    FoundKinds found;
    for (int kind = 1; kind <= gem_kind_count; ++kind) {
        if (L_new_gem_idle::new_gem[kind] <= 0) continue;
        if (found.count++ == 0) found.first = kind;
        found.last = kind;
    }
    return found;
}

}  // namespace

void scr_new_gem_idle_item::InitScreen() {
    add_image("card_res_h40", {0, 0});
    add_image(nomer == meteorites ? "piece_30" : gem_picture(nomer, "_30"), {4, 4});
    amount_ = &add_label("", {35, 8, 80, 22}, {.color = ink::brown});
}

void scr_new_gem_idle_item::Draw_screen() {
    const double amount = nomer == meteorites ? L_new_gem_idle::total_meteor : L_new_gem_idle::new_gem[nomer];
    visible = amount > 0;
    if (visible) amount_->set_text(q::get_string_many(amount));
}

scr_new_gem_idle_zone::scr_new_gem_idle_zone()
    : Drag_zone(Axis::vertical, most_columns * column_step, row_step) {}

void scr_new_gem_idle_zone::add_items() {
    for (int number = 1; number <= Cell::meteorites; ++number) {
        gem_array[number] = &add_hidden_screen<Cell>({0, 0}, number);
    }
}

void scr_new_gem_idle_zone::Draw_screen(int height) {
    for (int number = 1; number <= Cell::meteorites; ++number) gem_array[number]->Draw_screen();
    set_view_height(height);
    scroll_to_top();
}

void scr_new_gem_idle_zone::repos() {
    const FoundKinds found = found_kinds();
    // Fewer finds give a narrower grid: 4 kinds give 3 columns, 9 give 4, and 16 or more give the
    // full 5. No kinds still give one column, so the divisions by columns below are valid.
    const int columns = std::min(most_columns, platform::to_int(std::sqrt(found.count)) + 1);
    // Three columns leave two free, so the grid moves right by 2 * 122 / 2 = 122.
    const double left = (most_columns - columns) * column_step / 2.0;

    int slot = 0;
    const auto put = [&](Cell& cell) {
        const int top = row_step * (slot / columns);
        place(cell, {left + column_step * (slot % columns), static_cast<double>(top + pos)});
        // Hidden cells do not lengthen the content, so absent meteorites add no empty row. top
        // leaves out pos, which keeps the extent independent of it.
        if (cell.visible) content_extent = top + cell_height;
        ++slot;
    };
    for (int kind = found.first; kind <= found.last; ++kind) put(*gem_array[kind]);
    put(*gem_array[Cell::meteorites]);
}
