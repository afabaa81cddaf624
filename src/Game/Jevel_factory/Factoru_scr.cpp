/*
 * Lays out the workshops page as a scrolling list. The rows are all created hidden at the start,
 * and repos() then places and opens those up to open_tseh, followed by the offer and the help
 * text. It runs on each refresh of the shown page, so a newly opened workshop gets its row without
 * rebuilding the list.
 */
#include "Game/Jevel_factory/Factoru_scr.h"

#include "Game/Jevel_factory/Factory_new_tseh_item.h"
#include "Game/Jevel_factory/Factory_zone_item.h"
#include "Logic/Jevel_factory/Factory_logick.h"

namespace {

constexpr double row_x = 10;
constexpr int row_pitch = 100;
constexpr int foot_with_offer = 190;
constexpr int foot_without_offer = 120;
constexpr int help_above_end = 80;

}  // namespace

void Factory_scr_zone::add_items() {
    for (int workshop = 1; workshop <= workshop_count; ++workshop) {
        array_of_items[workshop] = &add_hidden_screen<Factory_zone_item>({0, 0}, workshop);
    }
    factory_new_tseh = &add_hidden_screen<Factory_new_tseh_item>({0, 0});
    down_text = &add_label(text(Key::workshops_help), {0, 0, 580, 70}, {.size = 14});
}

// Positions are offset by the scroll value pos. With three workshops open and more to come, the
// rows start at 10, 110 and 210, the offer at 315, the content ends at 490 and the help text
// starts at 410.
void Factory_scr_zone::repos() {
    const int open = Factory_logick::open_tseh;
    const auto put = [this](DisplayObject& item, double top) { place(item, {row_x, pos + top}); };
    for (int workshop = 1; workshop <= open; ++workshop) {
        put(*array_of_items[workshop], row_pitch * (workshop - 1) + 10);
        array_of_items[workshop]->open();
    }

    factory_new_tseh->visible = open < workshop_count;
    put(*factory_new_tseh, row_pitch * open + 15);
    factory_new_tseh->redraw_f();

    content_extent = row_pitch * open + (factory_new_tseh->visible ? foot_with_offer : foot_without_offer);
    put(*down_text, content_extent - help_above_end);
}

void Factoru_scr::interface_generated() {
    box(list_area, paper::tray());
    title(text(Key::workshops_title));
    zone = &add_screen<Factory_scr_zone>({list_area.x, list_area.y});
}
