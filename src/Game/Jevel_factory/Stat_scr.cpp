/*
 * Frames the report list in a tray and passes each refresh on to it.
 */
#include "Game/Jevel_factory/Stat_scr.h"

#include "Game/Jevel_factory/Stat_scr_zone.h"

void Stat_scr::interface_generated() {
    title(text(Key::report_title));
    box(list_area, paper::tray());
    zone = &add_screen<Stat_scr_zone>({list_area.x, list_area.y});
}

void Stat_scr::show_state() {
    zone->redraw_f();
}
