/*
 * Lays out three upgrade cards and shows the present effectiveness above them. The cards are 65
 * units apart, each with an arrow that buys its upgrade through a static handler. show_state()
 * writes the effectiveness and the three prices over the sample numbers of the layout.
 */
#include "Game/Jevel_factory/Personal_rise_ef.h"

#include <cmath>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "shell/q.h"

void Personal_rise_ef::interface_generated() {
    const PencilLook gain = paper::framed(0xE3EDB8, 0x9BB868, 1);
    sheet();
    top_text = &box({20, 100, 600, 36}, paper::well(), text(Key::current_efficiency), plain(13));
    close_cross();

    card({20, 142, 600, 58});
    button({562, 147}, look::arrow_up, {}, button_p2_f);
    // This price is in money and has no pearl beside it, so it runs to 560. The two pearl prices
    // end at 532, next to a pearl at 528.
    text_price_1 = &caption({300, 171, 260, 24}, text(Key::price_1000_money), plain(16, Align::right));

    card({20, 207, 600, 58});
    button({562, 212}, look::arrow_up, {}, button_p5_f);
    caption({78, 146, 476, 24}, text(Key::improve_workplaces), plain(14, Align::left));
    text_price_2 = &caption({300, 236, 232, 24}, text(Key::price_1000), plain(16, Align::right));
    picture({528, 234, 28, 28}, "perl_s");

    card({20, 272, 600, 58});
    button({562, 277}, look::arrow_up, {}, button_p10_f);
    caption({78, 276, 476, 24}, text(Key::drink_potion), plain(14, Align::left));
    text_price_3 = &caption({300, 301, 232, 24}, text(Key::price_100), plain(16, Align::right));
    picture({528, 299, 28, 28}, "perl_s");
    picture({595, 269, 24, 24}, factory_art::advert_mark);

    // The gains are fixed wording, so no pointer to these boxes is kept. Each lies 30 units below
    // the top of its card: 142 + 30 = 172.
    box({92, 172, 190, 22}, gain, text(Key::workplaces_gain), money(15));
    box({92, 237, 190, 22}, gain, text(Key::courses_gain), money(15));
    box({92, 302, 190, 22}, gain, text(Key::potion_gain), money(15));
    title(text(Key::efficiency_title));
    caption({78, 211, 476, 24}, text(Key::send_to_courses), plain(14, Align::left));
    picture({28, 144, 54, 54}, factory_art::workbench);
    picture({28, 209, 54, 54}, factory_art::graduation_cap);
    picture({28, 274, 54, 54}, factory_art::potion_flask);
}

void Personal_rise_ef::show_state() {
    const auto price = [](Upgrade upgrade) {
        return q::get_string_many(factory_purchases::effect_price(upgrade));
    };
    // Has to precede the read below, which takes a stored value and calculates nothing.
    Factory_logick::calculate();
    fill_in(*top_text, Key::current_efficiency, "25",
            q::plain(std::floor(100 * Factory_logick::calculate_of_total_effect)));
    fill_in(*text_price_1, Key::price_1000_money, "1000", price(Upgrade::workplaces));
    fill_in(*text_price_2, Key::price_1000, "1000", price(Upgrade::courses));
    fill_in(*text_price_3, Key::price_100, "100", price(Upgrade::potion));
}
