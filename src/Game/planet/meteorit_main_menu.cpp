/*
 * Shows the meteorite count and a timed pop-up. The caller stores the find in `new_meteor` before
 * `f_new_meteor`, and `ef` then hides the pop-up.
 */
#include "Game/planet/meteorit_main_menu.h"

#include "Game/common/looks.h"
#include "Logic/planet/L_planet.h"
#include "platform/chance_and_time.h"
#include "shell/q.h"

namespace {

constexpr double pop_up_ms = 2000;

}  // namespace

void meteorit_main_menu::InitScreen() {
    add_image("card_meteorit", {0, 0});
    meteor_text = &add_label("", {50, 26, 128, 28}, {.size = 20, .align = Align::right});
    meteor_text_2 =
        &add_label("", {18, 4, 160, 26},
                   {.size = 20, .color = ink::green, .align = Align::right, .outline = ink::white});
}

void meteorit_main_menu::show_count() {
    meteor_text->set_text(q::get_string_many(L_planet::meteor));
}

void meteorit_main_menu::f_new_meteor() {
    // A find during an earlier pop-up restarts the clock, so the new text gets its full time.
    temp_time_for_hide = platform::since_start_ms();
    meteor_text_2->set_text("+ " + q::get_string_many(new_meteor));
    meteor_text_2->visible = true;
}

void meteorit_main_menu::ef() {
    // The pop-up goes once more than 2000 ms have passed; hiding it again on later frames changes
    // nothing.
    if (platform::since_start_ms() - temp_time_for_hide > pop_up_ms) meteor_text_2->visible = false;
}
