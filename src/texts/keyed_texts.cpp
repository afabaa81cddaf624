/*
 * Holds the wordings of the texts named by `Key` in a constant table and hands out a view of it.
 * `Translater` reads it in two ways: a load walks every row and stores the chosen wording under
 * the row's Russian text, while `text` takes the number of a `Key` as a row index, reads the
 * Russian text there and looks that up. A row's position therefore matters as much as its words.
 * Each Russian text must also be unique: equal ones would share one entry, and the later row's
 * wording would show for both.
 */
#include "texts/wordings.h"

namespace {

// Name, English, Russian (which is also the key), Spanish.
constexpr Wording<Key> table[] = {
    // Outside the factory
    {Key::factory_earned_away, "Your factory brought you 100$", "Ваша фабрика заработала вам 100$"},
    {Key::factory_locked, "You should buy 9th pickaxe to get access to the jewellery factory",
     "Для доступа к ювелирной фабрике вы должны купить девятую кирку"},
    {Key::pearl_card_factory, "Efficiency of jewellуry factory", "Эффективность ювелирной фабрики",
     "Eficiencia de la fábrica de joyerías"},
    {Key::erida_amulet, "Erida amulet", "Амулет Эриды"},
    {Key::sedna_amulet, "Sedna amulet", "Амулет Седны", "El amuleto de Sedna"},

    // Settings
    {Key::settings_title, "Settings", "Настройки"},
    {Key::number_style, "Way of big numbers presentation", "Способ записи больших чисел"},
    {Key::number_style_exponent, "1.23e+13", "1.23e+13"},
    {Key::number_style_letters, "1.23 aa", "1.23 aa"},
    {Key::no_more_settings,
     "There is no more settings yet. If you need something, write me a letter and I will think how to do "
     "that.",
     "Пока что больше нет настроек. Если вам чего-то не хватает, напишите письмо и я подумаю, как это "
     "реализовать."},
    {Key::write, "Write", "Написать"},
    {Key::close, "Close", "Закрыть"},

    // Workshops tab
    {Key::workshops_title, "Workshops management", "Управление цехами"},
    {Key::workshops_help,
     "Here you can control your workshops. In every workshop a unique type of jewellery is produced. You "
     "need jewels and workers for manufacture. ",
     "Здесь вы можете управлять своими цехами. В каждом цехе производится свой тип украшений. Для "
     "производства требуются драгоценные камни и рабочие. "},
    {Key::workshop_name_placeholder, "Ring manufacture", "Производство колец"},
    {Key::level_infix, " Level ", " Уровень "},
    {Key::manufacture_speed, "Manufacture speed", "Скорость производства"},
    {Key::per_second, "10 per sec", "10 в сек"},
    {Key::profit_per_second, "Pure profit per second", "Чистая прибыль в секунду"},
    {Key::total_profit, "Total pure profit", "Чистая прибыль за все время"},
    {Key::profit_placeholder, "5", "5"},
    {Key::manage_workshop, "Workshop management", "Управление цехом"},
    {Key::activate_workshop, "Activate workshop", "Запустить цех"},
    {Key::activation_cost, "You need 10 essences to activate new workshop",
     "Для запуска нового цеха вам понадится 10 эссенций"},
    {Key::not_enough_essences, "You don't have enough essences.",
     "У вас не хватает соответствующих эссенций."},

    // Workshop dialog
    {Key::workshop_speed, "Manufacture speed:", "Скорость производства:"},
    {Key::workshop_people, "Engaged in manufacture people:", "Занято людей на производстве:"},
    {Key::people_count, "100 people", "100 человек"},
    {Key::timed_upgrade, "Upgrade for 1000 pearls and 2 hour", "Улучшить за 1000 кристалов и 2 часа"},
    {Key::instant_upgrade, "Upgrade for 100 pearls instantly", "Улучшить за 100 кристалов и моментально"},
    {Key::speed_bonus, "Upgrade influence speed. Now the speed bonus is 10%",
     "Улучшение влияет на скорость. Сейчас бонус скорости 10%"},
    {Key::best_jewels_note,
     "Workshop automatically use the best jewels to achieve maximum efficiency. You don't have to worry "
     "about it",
     "Цех всегда, автоматичесски использует самые лучшие камни, для максимальной эффективности. Вам не надо "
     "об этом волноваться"},
    {Key::used_jewel, "Used jewel", "Используемый камень"},
    {Key::countdown_placeholder, "59:05", "59:05"},
    {Key::hiring_title, "Workers employment", "Найм рабочих"},
    {Key::not_enough_pearls, "You don't have enough pearls. You need 100",
     "У вас не хватает жемчуга. Нужно 100"},

    // Personnel tab and its dialogs
    {Key::personnel_title, "Staff management", "Управление персоналом"},
    {Key::work_efficiency, "Work efficiency is 30%", "Эффективность труда 30%"},
    {Key::raise_efficiency, "Rise effieciency", "Поднять эффективность"},
    {Key::people_at_factory, "200 people work at the factory", "На фабрике работают 200 человек"},
    {Key::hire_people, "Hire people", "Нанять людей"},
    {Key::efficiency_title, "Workers efficiency management", "Управление эффективностью трудящихся"},
    {Key::current_efficiency, "Current efficiency 25%. Workshop operation speed depends on efficiency",
     "Текущая эффективность 25% От значения эффективности зависит скорость работы цехов"},
    {Key::improve_workplaces, "Improve workplaces", "Улучшить рабочие места"},
    {Key::workplaces_gain, "+2% efficiency", "+2% эффективности"},
    {Key::price_1000_money, "Price: 1000 $", "Цена: 1000 $"},
    {Key::send_to_courses, "Send workers to raising of qualification courses",
     "Послать работников на курсы повышения квалификации"},
    {Key::courses_gain, "+5% efficiency", "+5% эффективности"},
    {Key::price_1000, "Price: 1000", "Цена: 1000"},
    {Key::drink_potion, "Drink magic potion of mastery", "Выпить волшебное зелье мастерства"},
    {Key::potion_gain, "+10% efficiency", "+10% эффективности"},
    {Key::price_100, "Price: 100", "Цена: 100"},
    {Key::not_enough_money, "You don't have enough money", "У вас не хватает денег"},
    {Key::staff_summary, "Now 200 people work at the factory. Their average efficieny is 25%",
     "Сейчас на фабрике работают 200 человек с средней эффективностью 25%"},
    {Key::max_workers, "Maximum amount of workers: 100", "Максимальное число рабочих: 100"},
    {Key::employment, "Employment", "Найм"},
    {Key::regular_workers, "+10 regular workers", "+10 обычных рабочих"},
    {Key::regular_efficiency, "Efficiency 20%", "Эффективность 20%"},
    {Key::professionals, "+10 professionals", "+10 профессионалов"},
    {Key::professional_efficiency, "Efficiency 50%", "Эффективность 50%"},
    {Key::price_500, "Price: 500", "Цена: 500"},
    {Key::max_workers_note, "Maximum amount of workers could be increased by factory upgrade",
     "Максимальное число рабочих можно увеличить улучшая фабрику"},
    {Key::worker_limit_reached, "You can't hire more workers now. Upgrade the factory",
     "Сейчас вы не можете нанять больше рабочих. Улучшайте фабрику"},

    // Report tab
    {Key::report_title, "Factory operation report", "Отчет о работе фабрики"},
    {Key::total_products, "Total manufactured products:", "Всего произведено изделий:"},
    {Key::total_income, "Total factory income", "Общая прибыль фабрики"},
    {Key::total_placeholder, "100M", "100M"},
    {Key::show_product_report, "Click here to see a report about every type of product",
     "Щелкните тут, чтобы увидеть отчет по каждому типу товаров"},
    {Key::products_made, "Amount of manufactured things", "Произведенно штук"},
    {Key::money_earned, "Earned money", "Заработанно денег"},
    {Key::product_name_placeholder, "Rings", "Кольца"},
    {Key::product_value_placeholder, "100", "100"},

    // General tab and level bonuses
    {Key::general_title, "General information", "Общая информация"},
    {Key::factory_explanation,
     "The factory process jewels and make jewelleries using them. The jewelleries cost 2 times more than "
     "just jewels.",
     "Фабрика перерабатывает камни, делая из них украшения, которые продаются в 2 раза дороже, чем "
     "необработанные камни."},
    {Key::factory_level, "Factory level", "Уровень фабрики"},
    {Key::level_placeholder, "2", "2"},
    {Key::level_note, "Level depends on the amount of manufactured products",
     "Уровень зависит от количества произведенных изделий"},
    {Key::progress_placeholder, "500/5000", "500/5000"},
    {Key::no_bonus_yet, "You will be able to upgrade the factory after getting a new level",
     "После того, как вы получите новый уровень, вы сможете прокачать фабрику"},
    {Key::get_bonus, "Get bonus", "Получить бонус"},
    {Key::bonus_explanation, "You can choose a bonus after getting a new level",
     "При получении нового уровня вы можете выбрать бонус"},
    {Key::choose_bonus, "Choose one option", "Выберите один из вариантов"},
    {Key::bonus_1_placeholder, "Bonus description_1", "Описание бонуса_1"},
    {Key::bonus_2_placeholder, "Bonus2", "Бонус2"},
    {Key::bonus_3_placeholder, "Bonus3", "Бонус3"},
};

// Compares the number of each row's name with the count of rows before it, so it holds only if the
// names run 0, 1, 2 and on without a gap, a repeat or a swap. The enum and the table must be
// edited together: a new `Key` needs its row at the same position, at the end as well, because the
// loop visits just the rows that exist.
constexpr bool rows_follow_the_enum() {
    int position = 0;
    for (const auto& row : table) {
        // The comparison uses the position of this row, and the increment then moves on to the
        // next. `write` is number 10 and `close` number 11: without the row of `write`, `close`
        // would be met at position 10, and 11 != 10 ends the check. Two swapped rows fail at the
        // first of them, as the first two rows would with 1 != 0.
        if (static_cast<int>(row.name) != position++) return false;
    }
    return true;
}
// Runs while compiling, which the table allows because it is `constexpr` and built from literals
// alone. A misplaced row thus stops the build. Without this, such a row would still load under its
// own Russian text, but `text` would read the key from another row and return that one's wording,
// with no error at run time.
static_assert(rows_follow_the_enum());

}  // namespace

// The table has static storage and its texts are literals, so the view stays valid for the whole
// run. `Translater::all_texts_d` relies on that: its keys are `string_view`s into the Russian
// texts here and own no characters. A wording put together at run time in a temporary string would
// leave such a key dangling.
std::span<const Wording<Key>> keyed_wordings() {
    // The array converts to a span that carries its own length, so a new row is counted without
    // further edits. No row is copied, which matters because `text` asks for the view at each
    // lookup of a `Key`.
    return table;
}
