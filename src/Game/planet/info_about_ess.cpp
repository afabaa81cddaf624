/*
 * Shows what one pickaxe finds and how its essence multiplies that. Opening stores the pickaxe
 * number, and redraw then reads the inserted essence from Kirka::es_kirk_array and fills both slot
 * groups. When there is no essence, a button leads to the pick list, which lies over the window
 * with a backdrop of its own. The order in which the parts are added matters, since later ones
 * cover earlier ones.
 */
#include "Game/planet/info_about_ess.h"

#include "Game/common/Gem_slots.h"
#include "Game/common/looks.h"
#include "Game/planet/kir_spis_es_item.h"
#include "Game/planet/kirka_spisok_essen.h"
#include "Logic/Kirka.h"
#include "texts/Translater.h"

namespace {

constexpr Box window{102, 60, 435, 360};
constexpr LabelStyle heading{.size = 17, .color = ink::brown};

constexpr Gem_slots::Layout slots{
    .columns = 2,
    .step = {98, 32},
    .text_box = {34, 0, 62, 30},
    .text_style = {.color = ink::brown, .align = Align::left},
};

}  // namespace

void info_about_ess::InitScreen() {
    // A tap outside the window closes it.
    add_backdrop([this] { click_ok(); });
    add_stretched_image("fon_2scr", window);
    // Without it a tap on the picture would go through to the backdrop.
    add_tap_area(window);

    add_label(text(Text::mining_chance), {114, 72, 411, 24}, heading);
    pickaxe_ = &add_image("", {160, 97});
    chances_ = &add_screen<Gem_slots>({282, 104}, slots);

    add_panel({157, 242, 325, 110});
    essence_ = &add_image("", {165, 247});
    multipliers_ = &add_screen<Gem_slots>({282, 250}, slots);
    multiplier_heading_ = &add_label("", {114, 214, 411, 24}, heading);
    // Stands in the area of the multipliers and is visible only while the pickaxe holds no
    // essence.
    ess_button = &add_button(look::large_green.with_caption_size(18), {282, 267}, text(Text::go_to_essences),
                             [this] { ess_button_click(); });
    add_button(look::green, {235, 364}, "Ok", [this] { click_ok(); });

    // Added after the window's parts and before the list, so that it dims the former and not the
    // latter. Unlike the first backdrop it gets no tap action.
    g_fon3 = &add_backdrop();
    _kirka_spisok_essen = &add_screen<kirka_spisok_essen>({0, 40}, [this] { show_pick_list(false); });
    // Comes last, because it needs both the list and its backdrop to exist.
    show_pick_list(false);
}

void info_about_ess::open(int pickaxe) {
    nomer_kirk_int = pickaxe;
    visible = true;
    // The labels and pictures are created empty, so every opening has to fill them for the pickaxe
    // just stored.
    redraw();
}

void info_about_ess::redraw() {
    const int essence = Kirka::es_kirk_array[nomer_kirk_int];
    multiplier_heading_->set_text(multiplier_heading(" "));
    pickaxe_->new_preload_texture(pickaxe_picture(nomer_kirk_int, "_110"));
    essence_->new_preload_texture(essence_picture(essence));
    // Essence 0 stands for an empty pickaxe.
    ess_button->set_visible(essence == 0);
    chances_->show_chances(nomer_kirk_int);
    multipliers_->show_multipliers(nomer_kirk_int, essence);
}

void info_about_ess::show_pick_list(bool shown) {
    _kirka_spisok_essen->visible = g_fon3->visible = shown;
}

void info_about_ess::ess_button_click() {
    // The list must know the pickaxe before its redraw below, or it would show the one chosen
    // earlier.
    _kirka_spisok_essen->nomer = nomer_kirk_int;
    show_pick_list(true);
    _kirka_spisok_essen->redraw();
}
