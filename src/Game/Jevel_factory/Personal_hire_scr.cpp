/*
 * Lays out the hiring dialog and keeps its figures current. The layout first shows texts with
 * sample numbers and keeps pointers to the four boxes that change; show_state() then puts the real
 * numbers in place of the samples. A press on an arrow makes the purchase and hands its outcome to
 * conclude().
 */
#include "Game/Jevel_factory/Personal_hire_scr.h"

#include "Logic/Jevel_factory/Factory_logick.h"
#include "shell/q.h"

void Personal_hire_scr::interface_generated() {
    constexpr LabelStyle efficiency{.size = 14, .color = ink::green, .align = Align::left};
    sheet();
    title(text(Key::hiring_title));
    Top_text = &box({20, 102, 600, 32}, paper::well(), text(Key::staff_summary), plain(13));
    close_cross();
    box({20, 142, 170, 188}, paper::outline());
    max_count_worker_text = &box({26, 148, 158, 76}, paper::well(), text(Key::max_workers), plain(16));

    card({200, 166, 420, 76});
    caption({200, 138, 420, 26}, text(Key::employment), plain(16));
    caption({206, 178, 204, 26}, text(Key::regular_workers), plain(16, Align::left));
    button({560, 180}, look::arrow_up, {}, hire_click);
    // Right-aligned up to 402 + 126 = 528, so a price of any length ends beside the pearl at 526.
    text_ptice_top = &caption({402, 184, 126, 40}, text(Key::price_1000), plain(14, Align::right));
    picture({526, 189, 30, 30}, "perl_s");
    caption({206, 205, 204, 24}, text(Key::regular_efficiency), efficiency);

    card({200, 252, 420, 76});
    caption({206, 264, 204, 26}, text(Key::professionals), plain(16, Align::left));
    caption({206, 291, 204, 24}, text(Key::professional_efficiency), efficiency);
    text_ptice_down = &caption({402, 270, 126, 40}, text(Key::price_500), plain(14, Align::right));
    picture({526, 275, 30, 30}, "perl_s");
    button({560, 266}, look::arrow_up, {}, hire_click_2);
    // Marks the lower card as the one that costs an advert besides pearls.
    picture({592, 254, 26, 26}, factory_art::advert_mark);

    caption({24, 228, 162, 98}, text(Key::max_workers_note), plain(14));
}

void Personal_hire_scr::show_state() {
    using namespace factory_purchases;
    fill_in(*max_count_worker_text, Key::max_workers, "100", q::plain(staff_cap()));
    const std::string staff = std::to_string(Factory_logick::staff_count());
    // The effect is a fraction: 0.5 becomes 50. The sample "25%" includes its sign, so the sign
    // has to be added back. The effect is read as last calculated; Personal_scr::show_state()
    // calculates it before it redraws this dialog.
    const std::string percent = q::get_string_many(100 * Factory_logick::calculate_of_total_effect) + "%";
    Top_text->new_text(with_value(with_value(text(Key::staff_summary), "200", staff), "25%", percent));
    fill_in(*text_ptice_top, Key::price_1000, "1000", q::get_string_many(normal_workers_price()));
    fill_in(*text_ptice_down, Key::price_500, "500", q::get_string_many(professionals_price()));
}
