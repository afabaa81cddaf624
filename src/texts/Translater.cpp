/*
 * Copies the wordings of one language into two tables and serves them from there.
 * `choose_language` loads languages one over another, each load replacing only the texts it has a
 * wording for, and the lookups then return references into the tables. Numbered texts are found by
 * position, keyed ones through their Russian wording. A later change of language rewrites the
 * strings that those references point to.
 */
#include "texts/Translater.h"

#include "shell/build_settings.h"
#include "shell/main_param.h"
#include "texts/wordings.h"

namespace {

constexpr std::string_view mail_marker = "{mail}";
constexpr std::string_view bonus_sample = "10";

/// Assigns every text for which `language` picks a wording from the text's row.
void load(const auto& language) {
    for (const auto& row : indexed_wordings()) {
        // An empty optional skips the row, so the text loaded before it stays.
        if (const std::optional<std::string_view> wording = language(row)) {
            Translater::all_texts.at(static_cast<std::size_t>(row.name)) =
                with_value(std::string(*wording), mail_marker, build_settings::mail_address);
        }
    }
    for (const auto& row : keyed_wordings()) {
        if (const std::optional<std::string_view> wording = language(row)) {
            Translater::all_texts_d[row.russian] = *wording;
        }
    }
}

/// Member `number`, counted from 1, of the consecutive texts from `first` to `last`.
const std::string& family_member(Text first, Text last, int number) {
    // Static, because callers get a reference that must outlive the call.
    static const std::string none;
    const int before_first = static_cast<int>(first) - 1;
    // With `first` at 20 and `last` at 24, `before_first` is 19: number 5 gives text 24, while 6
    // exceeds 24 - 19 and gives the empty text.
    if (number < 1 || number > static_cast<int>(last) - before_first) return none;
    return text(static_cast<Text>(before_first + number));
}

}  // namespace

void Translater::choose_language(std::string_view code) {
    Initialization();
    main_param::this_lang = code;
    // English comes before Spanish because it fills the rows that Spanish lacks.
    to_us();
    if (main_param::this_lang == "ru") to_rus();
    if (main_param::this_lang == "es") to_es();
}

void Translater::Initialization() {
    all_texts.fill({});
    to_rus();
}

void Translater::to_rus() {
    load([](const auto& row) { return row.russian; });
}

void Translater::to_us() {
    load([](const auto& row) { return row.english; });
}

void Translater::to_es() {
    load([](const auto& row) { return row.spanish; });
}

const std::string& text(Text name) {
    return Translater::all_texts.at(static_cast<std::size_t>(name));
}

const std::string& text(Key name) {
    // The name's number picks the row, so the rows must stand in the order of `Key`; `at` throws
    // if no language was loaded.
    return Translater::all_texts_d.at(keyed_wordings()[static_cast<std::size_t>(name)].russian);
}

std::string with_value(std::string wording, std::string_view sample, std::string_view value) {
    if (const auto at = wording.find(sample); at != std::string::npos)
        wording.replace(at, sample.size(), value);
    return wording;
}

const std::string& pearl_card_name(int card) {
    if (card == 7) return text(Text::pearl_card_extra_gems);
    if (card == 9) return text(Text::pearl_card_meteorites);
    if (card == 10) return text(Key::pearl_card_factory);
    return family_member(Text::pearl_card_starting_money, Text::pearl_card_click_mining, card);
}

const std::string& amulet_name(int amulet) {
    if (amulet == 10) return text(Key::erida_amulet);
    if (amulet == 11) return text(Key::sedna_amulet);
    return family_member(Text::moon_amulet, Text::pluto_amulet, amulet);
}

const std::string& amulet_effect_text(int amulet) {
    return family_member(Text::moon_effect, Text::sedna_effect, amulet);
}

const std::string& jewellery_name(int workshop) {
    return family_member(Text::ring, Text::jewellery_box, workshop);
}

const std::string& workshop_name(int workshop) {
    return family_member(Text::ring_workshop, Text::jewellery_box_workshop, workshop);
}

// A `kind` outside the family gives an empty wording, which holds no sample and so comes back
// empty.
std::string factory_bonus_text(int kind, int amount) {
    return with_value(family_member(Text::bonus_max_workers, Text::bonus_worker_price, kind), bonus_sample,
                      std::to_string(amount));
}

const std::string& licence_word(int count) {
    if (count == 1) return text(Text::licence_one);
    return text(count >= 2 && count <= 4 ? Text::licence_few : Text::licence_many);
}
