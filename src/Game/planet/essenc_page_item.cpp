/*
 * Runs one essence card on the fusion page through its idle and fusing looks. A tap on the fuse
 * button starts the fusion and redraw slides the timer in, then ef counts down until the time is
 * up. Both the countdown and the rewarded advert end in finish_merge, which restores the idle look
 * and refreshes the other views.
 */
#include "Game/planet/essenc_page_item.h"

#include "Game/Game_main.h"
#include "Game/planet/Fading_button.h"
#include "Game/planet/Timer_plate.h"
#include "Game/planet/essenc_page_scr.h"
#include "Game/planet/kirka_page_scr.h"
#include "Game/planet/planet_scr.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/fusion.h"
#include "shell/Main_state.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr Box card{0, 0, 181, 230};
constexpr At fuse_button{6, 142};

}  // namespace

void essenc_page_item::InitScreen() {
    // Cuts off the fuse button once it slides past the card's right edge, so that it does not
    // cross the next card.
    clip = to_pixels(card);
    add_panel(card);
    add_fill({6, 6, 169, 130}, 0x333F58);
    add_image("essence_bg", {36, 10});
    add_image(essence_picture(nomer), {41, 15});
    count_text = &add_label("", {12, 104, 157, 30}, number_on_picture(24, Align::right));
    show_count();
    // From here on the controls exist only for kinds that can fuse; for the others the pointers
    // stay null.
    if (!fusion::is_possible(nomer)) return;

    button_merge = &add_screen<Fading_button>(fuse_button, text(Text::fuse), [this] { bt_merge_click(); });
    timer = &add_screen<Timer_plate>({6, 143});
    instant_button =
        &add_screen<Fading_button>({6, 184}, text(Text::instantly), [this] { bt_instant_click(); });
    show_idle_look();
}

void essenc_page_item::show_count() {
    count_text->set_text(q::get_kilo(L_essenc::essenc_array[nomer].count));
}

void essenc_page_item::show_idle_look() {
    timer->put_away();
    button_merge->set_shown(true);
    place(*button_merge, fuse_button);
    instant_button->set_shown(false);
}

void essenc_page_item::ef() {
    show_count();
    // Also keeps a card without fusion controls from reaching its null pointers below.
    if (!fusion::is_running(nomer)) return;
    if (fusion::time_left_ms(nomer) <= 0) return finish_merge();
    timer->show_time(fusion::time_left_ms(nomer));
    // The fuse button is hidden only after its fade has reached alpha 0, so the slide started by
    // redraw stays visible.
    button_merge->visible = button_merge->alpha > 0;
}

void essenc_page_item::redraw() {
    if (!fusion::is_running(nomer)) return;
    animate(*button_merge, Timer_plate::slide_seconds, {.x = q::r(card.width), .alpha = 0});
    timer->show_time(fusion::time_left_ms(nomer));
    timer->slide_in();
    // Made visible before the fade, since alpha alone would not show a hidden button.
    instant_button->visible = true;
    animate(*instant_button, 1, {.alpha = 1});
}

void essenc_page_item::bt_merge_click() {
    if (!fusion::has_enough(nomer)) return Game_main::scr_planet->ecc_scr->show_alert();
    fusion::start(nomer);
    redraw();
}

void essenc_page_item::bt_instant_click() {
    if (Main_state::start_rewarded_advert()) finish_merge();
}

void essenc_page_item::finish_merge() {
    show_idle_look();
    fusion::finish(nomer);
    // A finished fusion may have revealed a new kind, which changes the strip's extent and the
    // no-essences text. The pick list is redrawn next because it shows stocks too.
    Game_main::scr_planet->ecc_scr->zone->repos();
    Game_main::scr_planet->kirk_scr->redraw_pick_list();
}
