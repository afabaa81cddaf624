/*
 * Builds the help card once at full size, then shrinks it to a point; open and click_close only
 * animate its position and size between that point and the full box. The four hints are bands
 * numbered from 1, and the number decides a band's height on the card, its picture and the side
 * its icon is on. main_param::show_help follows the requests to open and close, not the progress
 * of the zoom.
 */
#include "Game/help/help_scr_1.h"

#include <cmath>

#include "Game/common/looks.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr Box open_box{0, 0, 620, 505};
/// With its rim and shadow it just fills the width of the open box.
constexpr Box card{10, 20, 600, 440};
constexpr At closed_at{610, 80};
constexpr double zoom_seconds = 0.5;

// Bands are 78 high at a step of 82, which leaves gaps of 4. The fourth runs from 308 to 386, just
// above the contact text at 392.
constexpr Box first_band{30, 62, 560, 78};
constexpr double band_step = 82;
constexpr double icon_width = 120;
constexpr Rgb band_fill = 0xF7E7BE;

}  // namespace

void help_scr_1::InitScreen() {
    // Gives the card the very size that it zooms to, so that it is drawn unscaled once open.
    clip = to_pixels(open_box);
    add_window(card, 5);
    add_label(text(Text::help_title), {60, 27, 500, 32}, {.size = 24, .color = ink::brown});
    add_button(look::cross, {0, 4}, [this] { click_close(); });
    add_hint(1, text(Text::help_dig));
    add_hint(2, text(Text::help_hire));
    add_hint(3, text(Text::help_upgrade));
    add_hint(4, text(Text::help_sell));
    add_label(text(Text::help_contact), {32, 392, 378, 58},
              {.size = 14, .color = ink::brown, .align = Align::left});
    add_button(look::green, {420, 401}, text(Text::help_write), click_write);

    place(*this, closed_at);
    scale_x = scale_y = 0;
}

void help_scr_1::add_hint(int tab, std::string_view hint) {
    Box band = first_band;
    band.y += band_step * (tab - 1);
    add_panel(band, 2, Uni_quad::default_frame, band_fill);

    const bool icon_at_left = tab % 2 == 1;
    // This is 560 - 120 - 20 = 420. The 20 stays free at the edge away from the icon: the text
    // spans 120 to 540 of the band or, with the icon at the right, 20 to 440.
    const double text_width = band.width - icon_width - 20;
    Bitmap& icon = *add_image("down_button_" + std::to_string(tab),
                              {band.x + (icon_at_left ? 0 : band.width - icon_width), band.y})
                        .g();
    // The icon's height is in pixels, so the band's is converted before the two are compared.
    // Truncation keeps the offset whole: 100 and 61 give 19.
    icon.y += std::trunc((q::r(band.height) - icon.height()) / 2);
    add_label(hint, {band.x + (icon_at_left ? icon_width : 20), band.y + 4, text_width, band.height - 8},
              {.size = 20, .color = ink::brown, .align = icon_at_left ? Align::left : Align::right});
}

void help_scr_1::open() {
    main_param::show_help = 1;
    // Ends a closing zoom that may still be running, which would otherwise pull against this one.
    stop_animations(*this);
    animate(*this, zoom_seconds,
            {.x = 0, .y = 0, .width = q::r(open_box.width), .height = q::r(open_box.height)});
}

void help_scr_1::click_write() {
    Main_state::open_mail_to_maker();
    Main_state::log_event("mail");
}

void help_scr_1::click_close() {
    animate(*this, zoom_seconds, {.x = q::r(closed_at.x), .y = q::r(closed_at.y), .width = 0, .height = 0});
    main_param::show_help = 0;
}
