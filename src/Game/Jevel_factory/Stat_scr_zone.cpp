/*
 * Makes the report's scrolling list: a block of totals with a row for each workshop below. All
 * rows are created at the start but stay hidden until a tap on the prompt sets show_all, after
 * which the layout pass reveals those of the open workshops. The figures are read from the running
 * counts in Factory_logick.
 */
#include "Game/Jevel_factory/Stat_scr_zone.h"

#include "Logic/Jevel_factory/Factory_logick.h"

namespace {

constexpr double margin = 10;
// A row is 95 units high, which leaves a gap of 5 to the next.
constexpr int row_pitch = 100;
// Shorter than the 250-unit window, so the list does not scroll until rows are shown.
constexpr int extent_without_rows = 120;

}  // namespace

void Stat_scr_zone_top::interface_generated() {
    card({0, 0, 580, 92});
    caption({6, 9, 360, 34}, text(Key::total_products), plain(16, Align::left));
    Box_total_items = &box({390, 9, 180, 34}, paper::well(), text(Key::total_placeholder), plain(18));
    caption({6, 49, 360, 34}, text(Key::total_income), plain(16, Align::left));
    Box_total_money_earned = &box({390, 49, 180, 34}, paper::well(), text(Key::total_placeholder), money(18));
    card({30, 130, 520, 52}, paper::framed(0xDDEBF2, 0x3278BE, 2), text(Key::show_product_report),
         {.size = 14, .color = look::on_blue})
        .make_button(b_1_click);
}

void Stat_scr_zone_top::show_state() {
    // Has to run before the totals below are read.
    Factory_logick::count_total_earned();
    show_amount(*Box_total_items, Factory_logick::count_of_total_make_items);
    show_amount(*Box_total_money_earned, Factory_logick::total_money_earned);
}

void Stat_scr_zone_item::interface_generated() {
    card({0, 0, 580, 95});
    caption({230, 8, 165, 36}, text(Key::products_made), plain(12));
    caption({405, 8, 165, 36}, text(Key::money_earned), plain(12));
    image_obj = &picture({6, 6, 80, 80}, factory_art::silhouette);
    Box_text_name = &caption({90, 20, 136, 52}, text(Key::product_name_placeholder), plain(17, Align::left));
    Box_text_make_count =
        &box({230, 46, 165, 34}, paper::well(), text(Key::product_value_placeholder), plain(16));
    Box_text_earn_money =
        &box({405, 46, 165, 34}, paper::well(), text(Key::product_value_placeholder), money(16));
}

void Stat_scr_zone_item::show_state() {
    // The workshop's number also picks its product's picture and name, and indexes both counts.
    show_jewellery(*image_obj, nomer);
    Box_text_name->new_text(jewellery_name(nomer));
    show_amount(*Box_text_make_count, Factory_logick::count_of_total_make_items_array[nomer]);
    show_amount(*Box_text_earn_money, Factory_logick::count_of_total_earn_array[nomer]);
}

void Stat_scr_zone::add_items() {
    top_block = &add_screen<Stat_scr_zone_top>({0, 0}, [this] {
        // Nothing sets this back to false, so the rows stay once they have been asked for.
        show_all = true;
        redraw_f();
    });
    for (int workshop = 1; workshop <= workshop_count; ++workshop) {
        array_of_items[workshop] = &add_hidden_screen<Stat_scr_zone_item>({0, 0}, workshop);
    }
}

// With three workshops open and the rows asked for, rows 1 to 3 are shown and the extent is 100 *
// 3 + 120 = 420. Hidden rows are placed too, so a newly opened workshop needs only its flag
// changed.
void Stat_scr_zone::repos() {
    const int rows = show_all ? Factory_logick::open_tseh : 0;
    place(*top_block, {margin, pos + margin});
    for (int workshop = 1; workshop <= workshop_count; ++workshop) {
        array_of_items[workshop]->visible = workshop <= rows;
        // At the start of the list row 1 spans 110 to 205 and so covers the prompt, which spans
        // 140 to 192.
        place(*array_of_items[workshop], {margin, pos + row_pitch * workshop + margin});
    }
    content_extent = row_pitch * rows + extent_without_rows;
}

void Stat_scr_zone::redraw_f() {
    // Comes first, so that each row's visibility is settled before the row is asked to redraw.
    repos();
    for (int workshop = 1; workshop <= workshop_count; ++workshop) array_of_items[workshop]->redraw_f();
    top_block->redraw_f();
}
