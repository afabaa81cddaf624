/*
 * Draws one essence kind in the pick list, judged for a given pickaxe. The fixed parts are built
 * once, while Redraw renews the heading, stock, multipliers and colours. The stock decides whether
 * the essence can be selected; the frame colours tell whether it is the one in the pickaxe. The
 * heading text is shared with the pickaxe information window.
 */
#include "Game/planet/kir_spis_es_item.h"

#include "Game/common/Gem_slots.h"
#include "Game/common/looks.h"
#include "Logic/Kirka.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

constexpr Box row{0, 0, 395, 160};
constexpr Box multiplier_box{146, 44, 240, 70};
constexpr At select_button{221, 118};

constexpr Rgb inserted_frame = 0xAEB26D;
constexpr Rgb inserted_fill = 0xC5D49A;

// Three columns fit the multiplier box: the last text ends at 4 + 2 * 78 + 31 + 47 = 238 of its
// 240 units.
constexpr Gem_slots::Layout multiplier_slots{
    .columns = 3,
    .step = {78, 32},
    .text_box = {31, 0, 47, 30},
    .text_style = {.size = 14, .color = ink::brown, .align = Align::left},
};

}  // namespace

std::string multiplier_heading(std::string_view separator) {
    std::string heading = text(Text::mining_multiplier);
    // The separator is added only together with the note, so a heading without it has no trailing
    // space or line break.
    if (L_planet::level(Amulet::neptune) > 0) heading.append(separator).append(text(Text::including_bonuses));
    return heading;
}

void kir_spis_es_item::InitScreen() {
    outer_frame_ = &add_panel(row);
    inner_frame_ = &add_panel(multiplier_box);
    add_image(essence_picture(nomer), {24, 28});
    add_label("#" + std::to_string(nomer), {10, 6, 70, 26}, number_on_picture(20));
    count_ = &add_label("", {10, 128, 200, 26}, number_on_picture(20));
    heading_ =
        &add_label("", {multiplier_box.x, 4, multiplier_box.width, 38}, {.size = 15, .color = ink::brown});
    multipliers_ = &add_screen<Gem_slots>({multiplier_box.x + 4, multiplier_box.y + 4}, multiplier_slots);
    // The red button has no action. It shows through when the green one is hidden, which marks a
    // kind that is out of stock.
    add_image("card_gem_scr4_button_red", select_button);
    // The bar of a no-entry sign, which the green button covers.
    add_fill({select_button.x + 30, select_button.y + 13, 30, 6}, ink::white, 0.85);
    // Covers the red button and the bar, so it must be added after both.
    select_button_ =
        &add_button(look::small_green.with_caption_size(16), select_button, text(Text::select), on_select_);
}

void kir_spis_es_item::Redraw(int pickaxe) {
    const double stock = L_essenc::essenc_array[nomer].count;
    // Written on each redraw, since the note depends on the Neptune amulet's present level.
    heading_->set_text(multiplier_heading("\r"));
    select_button_->set_visible(stock > 0);
    // Does not look at the stock: the inserted kind is highlighted even when none are left to
    // select.
    highlight(Kirka::es_kirk_array[pickaxe] == nomer);
    count_->set_text(q::plain(stock));
    multipliers_->show_multipliers(pickaxe, nomer);
}

void kir_spis_es_item::highlight(bool inserted) {
    const Rgb frame = inserted ? inserted_frame : Uni_quad::default_frame;
    const Rgb fill = inserted ? inserted_fill : Uni_quad::default_fill;
    // The panels are drawn again at their full size with the same border of 2, so only the colours
    // change.
    outer_frame_->redraw(row.width, row.height, 2, frame, fill);
    inner_frame_->redraw(multiplier_box.width, multiplier_box.height, 2, frame, fill);
}
