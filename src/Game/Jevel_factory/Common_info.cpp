/*
 * Builds the factory's general page once and then rewrites its live texts, bar and button from
 * Factory_logick on each refresh. The level is recalculated in keep_books(), which runs even while
 * the page is hidden and before show_state() reads the result.
 */
#include "Game/Jevel_factory/Common_info.h"

#include "Game/Game_main.h"
#include "Game/Jevel_factory/Jevel_facory_upgrades.h"
#include "Game/Jevel_factory/Jevel_main_scr.h"
#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Jevel_factory/level_bonus.h"
#include "shell/q.h"

namespace {

constexpr double full_bar = 366;

}  // namespace

void Common_info::interface_generated() {
    card({20, 164, 600, 164});
    picture({50, 206, 120, 120}, factory_art::medal);
    Text_top = &caption({20, 100, 600, 58}, text(Key::factory_explanation), plain(15));
    caption({26, 174, 168, 28}, text(Key::factory_level), plain(16));
    Box_number_of_level = &caption({80, 236, 60, 44}, text(Key::level_placeholder), plain(32));
    box({220, 176, 370, 44}, paper::well(), text(Key::level_note), plain(14));
    picture({220, 230, 370, 30}, factory_art::bar_frame);
    image_polz = &picture({222, 232, full_bar, 26}, factory_art::bar_fill);
    nomer_line_text = &caption({220, 230, 370, 30}, text(Key::progress_placeholder), plain(16));
    text_down = &caption({210, 268, 390, 52}, text(Key::no_bonus_yet), plain(14));
    image_button = &button({305, 271}, look::wood.with_caption_size(18), text(Key::get_bonus), new_level_f);
    title(text(Key::general_title));
}

void Common_info::keep_books() {
    Factory_logick::calculate_level();
}

void Common_info::show_state() {
    const double done = Factory_logick::left_side_info_level;
    const double needed = Factory_logick::right_side_info_level;
    Box_number_of_level->new_text(std::to_string(Factory_logick::level_of_factory));
    // The text and the button share one place on the page, and is_due() picks exactly one of them.
    text_down->set_visible(!level_bonus::is_due());
    image_button->set_visible(level_bonus::is_due());
    // The gems' own price is paid on top of the income.
    fill_in(*Text_top, Key::factory_explanation, "2",
            q::get_string_many(1 + Factory_logick::income_factor()));
    nomer_line_text->new_text(q::get_string_many(done) + "/" + q::get_string_many(needed));
    // The fill grows in proportion to the items made: 30 of 120 gives 366 * 30 / 120 = 91.5,
    // before q::r().
    image_polz->g()->set_width(q::r(full_bar * done / needed));
}

// Only opens the choice of cards; the bonus is taken when one of them is clicked.
void Common_info::new_level_f() {
    Game_main::jevel_scr->jevel_f_upgrade->generate();
}
