#include "Game/Jevel_factory/Personal_rise_ef.h"

#include <cmath>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "shell/q.h"

void Personal_rise_ef::interface_generated() {
    using namespace factory_art;
    using enum factory_purchases::EffectUpgrade;
    sheet();
    title(text(Key::efficiency_title));
    top_text = &box({20, 100, 600, 36}, paper::well(), text(Key::current_efficiency), plain(13));
    text_price_1 = &offer(142, workplaces, workbench, Key::improve_workplaces, Key::workplaces_gain,
                          Key::price_1000_money);
    text_price_2 =
        &offer(207, courses, graduation_cap, Key::send_to_courses, Key::courses_gain, Key::price_1000);
    text_price_3 = &offer(272, potion, potion_flask, Key::drink_potion, Key::potion_gain, Key::price_100);
    picture({595, 269, 24, 24}, advert_mark);
}

Uni_pencil& Personal_rise_ef::offer(double top, Upgrade upgrade, std::string_view icon, Key name, Key gain,
                                    Key price) {
    card({20, top, 600, 58});
    picture({28, top + 2, 54, 54}, icon);
    caption({78, top + 4, 476, 24}, text(name), plain(14, Align::left));
    box({92, top + 30, 190, 22}, paper::framed(0xE3EDB8, 0x9BB868, 1), text(gain), money(14));
    button({562, top + 5}, look::arrow_up, {},
           [upgrade] { conclude(factory_purchases::buy_effect(upgrade)); });
    const bool for_pearls = upgrade != Upgrade::workplaces;
    if (for_pearls) picture({528, top + 27, 28, 28}, "perl_s");
    return caption({300, top + 29, for_pearls ? 232.0 : 260.0, 24}, text(price), plain(16, Align::right));
}

void Personal_rise_ef::show_state() {
    const auto price = [](Upgrade upgrade) {
        return q::get_string_many(factory_purchases::effect_price(upgrade));
    };
    Factory_logick::calculate();
    fill_in(*top_text, Key::current_efficiency, "25",
            q::plain(std::floor(100 * Factory_logick::calculate_of_total_effect)));
    fill_in(*text_price_1, Key::price_1000_money, "1000", price(Upgrade::workplaces));
    fill_in(*text_price_2, Key::price_1000, "1000", price(Upgrade::courses));
    fill_in(*text_price_3, Key::price_100, "100", price(Upgrade::potion));
}
