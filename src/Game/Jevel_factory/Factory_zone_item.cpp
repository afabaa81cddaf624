/*
 * Shows one open workshop's speed and income and leads to its dialog. The workshop number is fixed
 * when the row is created; the list opens the row once that workshop is open, and later refreshes
 * rewrite the figures.
 */
#include "Game/Jevel_factory/Factory_zone_item.h"

#include "Game/Game_main.h"
#include "Game/Jevel_factory/Fabrica_tsex_control.h"
#include "Game/Jevel_factory/Jevel_main_scr.h"
#include "Logic/Jevel_factory/Factory_logick.h"
#include "shell/q.h"

namespace {

constexpr ButtonLook manage =
    look::push_button(factory_art::workshop_button, "workshop_button_pressed", 14, look::on_blue);

}  // namespace

void Factory_zone_item::interface_generated() {
    card({0, 0, 580, 92});
    image_obj = &picture({6, 6, 80, 80}, factory_art::silhouette);
    Txt_caption = &caption({82, 3, 440, 24}, text(Key::workshop_name_placeholder), plain(16, Align::left));
    Box_speed_text = &figure(28, Key::manufacture_speed, Key::per_second, plain(13));
    text_money_per_sec = &figure(48, Key::profit_per_second, Key::profit_placeholder, money(13));
    text_money_total_tseh = &figure(68, Key::total_profit, Key::profit_placeholder, money(13));
    button({443, 35}, manage, text(Key::manage_workshop), [this] { click_control_tseh(); });
}

// Returns only the value box, since the name beside it stays as first written.
Uni_pencil& Factory_zone_item::figure(double top, Key name, Key placeholder, const LabelStyle& style) {
    caption({89, top, 214, 18}, text(name), plain(12, Align::left));
    return box({300, top, 136, 18}, paper::well(), text(placeholder), style);
}

void Factory_zone_item::show_state() {
    // Brings the speed and income arrays up to date before they are read below.
    Factory_logick::calculate();
    show_jewellery(*image_obj, nomer);
    Txt_caption->new_text(workshop_heading(nomer));
    const double speed = Factory_logick::calculate_speed_array[nomer];
    // A speed of zero or less is written as a plain 0 without going through the number formatter.
    fill_in(*Box_speed_text, Key::per_second, "10", speed > 0 ? q::get_string_many(speed) : "0");
    show_amount(*text_money_per_sec, Factory_logick::calculate_per_sec[nomer]);
    show_amount(*text_money_total_tseh, Factory_logick::count_of_total_earn_array[nomer]);
}

void Factory_zone_item::click_control_tseh() const {
    Fabrica_tsex_control& dialog = *Game_main::jevel_scr->fabrica_tseh_control;
    // The number must be set before open(), which at once finishes a due upgrade and draws the
    // dialog for whichever workshop nomer names.
    dialog.nomer = nomer;
    dialog.open();
}
