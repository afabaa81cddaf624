/*
 * Shows one workshop and sells its next level, either after a wait or at once. A single dialog
 * serves the whole list: the clicked row sets nomer and opens it, and each refresh first finishes
 * a timed upgrade that is due, then rewrites the elements. Both upgrade buttons hand their receipt
 * to conclude(), which reports a refusal and refreshes the factory window, this dialog included.
 */
#include "Game/Jevel_factory/Fabrica_tsex_control.h"

#include "Game/common/countdown.h"
#include "Logic/Jevel_factory/Factory_logick.h"
#include "shell/Main_state.h"
#include "shell/q.h"

namespace {

using Factory = Factory_logick;

constexpr ButtonLook upgrade{"button_upgrade_scr3_el", "button_upgrade_scr3_el_pressed"};
// Compared with the stored level, which is one below the level in the heading: the picture still
// shows at stored level 50, headed as 51, and is gone from stored level 51.
constexpr int first_level_without_gem_picture = 51;

}  // namespace

void Fabrica_tsex_control::interface_generated() {
    add_backdrop();
    sheet();
    close_cross();
    box({20, 236, 600, 98}, paper::tray());

    card({20, 102, 600, 124});
    image_obj = &picture({30, 106, 72, 72}, factory_art::silhouette);
    caption({110, 111, 320, 28}, text(Key::workshop_speed), plain(15, Align::right));
    Box_speed_text = &box({430, 111, 180, 28}, paper::well(), text(Key::per_second), plain(15));
    caption({110, 144, 320, 28}, text(Key::workshop_people), plain(15, Align::right));
    Box_peoples = &box({430, 144, 180, 28}, paper::well(), text(Key::people_count), plain(15));
    box({30, 180, 152, 39}, paper::outline());

    card({28, 264, 288, 61});
    card({324, 264, 288, 61});
    // The callback captures the dialog and not a workshop number, so nomer is read at the click
    // and the button acts on the workshop then on show.
    image_up_normal = &button({260, 270}, upgrade, {}, [this] { up_top_f(); });
    text_top_upgrade = &caption({32, 266, 226, 57}, text(Key::timed_upgrade), plain(14));
    button({556, 270}, upgrade, {}, [this] { up_bot_f(); });
    text_bot_upgrade = &caption({328, 266, 226, 57}, text(Key::instant_upgrade), plain(14));
    text_bonus_speed = &caption({20, 238, 600, 24}, text(Key::speed_bonus), plain(14));

    image_gem_1 = &picture({146, 184, 30, 30}, gem_picture(1, "_30"));
    caption({180, 178, 440, 43}, text(Key::best_jewels_note), plain(11, Align::left));
    caption({33, 180, 114, 39}, text(Key::used_jewel), plain(12, Align::left));
    image_timer = &picture({87, 277, 170, 36}, "timer", text(Key::countdown_placeholder), plain(18));
    image_caption = &title(text(Key::hiring_title));
}

void Fabrica_tsex_control::show_state() {
    Factory::calculate();
    image_caption->text()->set_text(workshop_heading(nomer));
    show_jewellery(*image_obj, nomer);
    fill_in(*Box_speed_text, Key::per_second, "10",
            q::get_string_many(Factory::calculate_speed_array[nomer]));
    fill_in(*Box_peoples, Key::people_count, "100",
            std::to_string(Factory::count_of_person_per_tseh_array[nomer]));
    show_used_gem();
    show_upgrades();
}

void Fabrica_tsex_control::show_used_gem() {
    const int kind = Factory::calculate_used_gem[nomer];
    // Kind 0 means that there is no gem to show, so no texture is requested for it.
    const bool shown = kind != 0 && Factory::level_of_tseh_array[nomer] < first_level_without_gem_picture;
    image_gem_1->set_visible(shown);
    if (shown) image_gem_1->pencil_box().new_preload_texture(gem_picture(kind, "_30"));
}

void Fabrica_tsex_control::show_upgrades() {
    using namespace factory_purchases;
    // The bonus is a fraction and is shown as a percentage: 0.25 becomes 25.
    fill_in(*text_bonus_speed, Key::speed_bonus, "10",
            q::get_string_many(100 * Factory::level_speed_bonus(nomer)));
    fill_in(*text_top_upgrade, Key::timed_upgrade, "1000", q::get_string_many(timed_level_price(nomer)));
    fill_in(*text_bot_upgrade, Key::instant_upgrade, "100", q::get_string_many(instant_level_price(nomer)));

    // A finish time that has passed, or equals the present, counts as not running. During the wait
    // the countdown takes the place of the timed button and its price, while the instant upgrade
    // stays available.
    const double left_ms = Factory::time_finish_tseh_array[nomer] - Main_state::now_date_time;
    const bool running = left_ms > 0;
    image_up_normal->set_visible(!running);
    text_top_upgrade->set_visible(!running);
    image_timer->set_visible(running);
    image_timer->new_text(countdown::clock_face(left_ms));
}
