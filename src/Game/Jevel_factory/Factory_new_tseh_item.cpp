/*
 * Offers the workshop after the last open one, showing its name and the essence it costs. A click
 * buys it through factory_purchases, and conclude() refreshes the window, which moves the offer on
 * to the next workshop.
 */
#include "Game/Jevel_factory/Factory_new_tseh_item.h"

#include "Logic/Jevel_factory/Factory_logick.h"

namespace {

constexpr ButtonLook activate = look::green.with_caption_size(16).without_pressed_picture();

}  // namespace

void Factory_new_tseh_item::interface_generated() {
    card({0, 0, 580, 86}, paper::framed(0xEEF2CC, 0x6E9440, 2), {}, {});
    Txt_caption = &caption({86, 10, 310, 26}, text(Key::workshop_name_placeholder), plain(16, Align::left));
    image_ess_new_ts = &picture({16, 13, 60, 60}, essence_picture(1, "_50"));
    button({400, 23}, activate, text(Key::activate_workshop), new_ts_click);
    caption({86, 38, 310, 38}, text(Key::activation_cost), plain(13, Align::left));
}

void Factory_new_tseh_item::show_state() {
    const int next = Factory_logick::open_tseh + 1;
    Txt_caption->new_text(workshop_name(next));
    image_ess_new_ts->pencil_box().new_preload_texture(essence_picture(next, "_50"));
}

void Factory_new_tseh_item::new_ts_click() {
    // With all workshops open there is no next one to buy, so a click does nothing.
    if (Factory_logick::open_tseh < workshop_count) conclude(factory_purchases::open_next_workshop());
}
