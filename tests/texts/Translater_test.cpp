/*
 * Checks the wordings in Russian, Spanish and English, by number, by key and through the numbered
 * families such as amulets and workshops. The chosen language is static state that the lookups
 * read, so a test that depends on it chooses it first. The tables themselves are checked for
 * duplicates, and the sample numbers inside the texts are checked because `with_value` finds its
 * place by them.
 */
#include "texts/Translater.h"

#include <gmock/gmock.h>

#include <set>

#include "shell/build_settings.h"
#include "shell/main_param.h"
#include "support/host_test.h"
#include "texts/wordings.h"

namespace {

using testing::HasSubstr;
using Texts = HostTest;

constexpr const char* languages[] = {"en", "ru", "es"};

// The first and the last match must be at the same place. In "10 of 10" the sample "10" is found
// at 0 and at 6, so the answer is false. A missing sample gives `npos` from both searches and
// needs the separate test.
bool occurs_once(const std::string& wording, std::string_view sample) {
    const auto first = wording.find(sample);
    return first != std::string::npos && first == wording.rfind(sample);
}

TEST_F(Texts, OnlyTheExactCodesChooseRussianAndSpanish) {
    struct Case {
        const char *code, *sell, *sedna;
    };
    // Codes are compared whole: "ru-RU" is not taken for "ru", and it gets English just as "de"
    // does.
    for (const Case& c : {Case{"ru", "Продать", "Амулет Седны"}, Case{"es", "Vender", "El amuleto de Sedna"},
                          Case{"en", "Sell", "Sedna amulet"}, Case{"de", "Sell", "Sedna amulet"},
                          Case{"ru-RU", "Sell", "Sedna amulet"}, Case{"", "Sell", "Sedna amulet"}}) {
        SCOPED_TRACE(c.code);
        Translater::choose_language(c.code);
        // The code is kept as given even when English is used for it.
        EXPECT_EQ(main_param::this_lang, c.code);
        EXPECT_EQ(text(Text::sell), c.sell);
        EXPECT_EQ(text(Key::sedna_amulet), c.sedna);
        // The older tables must agree with the typed lookups: `all_texts` by position, and
        // `all_texts_d` by the Russian wording, which stays the key in every language.
        EXPECT_EQ(Translater::all_texts[7], c.sell);
        EXPECT_EQ(Translater::all_texts_d.at("Амулет Седны"), c.sedna);
    }
}

// The fallback works entry by entry: amulet 8 has a Spanish name, while 9 and 10 show the English
// one with the same language chosen.
TEST_F(Texts, SpanishFallsBackToEnglish) {
    Translater::choose_language("es");
    EXPECT_EQ(amulet_name(8), "El amuleto de Neptuno");
    EXPECT_EQ(amulet_name(9), "Pluto and Charon amulet");
    EXPECT_EQ(amulet_name(10), "Erida amulet");
    EXPECT_EQ(workshop_name(1), "Ring manufacture");
    EXPECT_EQ(text(Key::price_500), "Price: 500");
}

TEST_F(Texts, AnEmptyPieceMovesTheNumber) {
    // The number stands between two pieces, and either may be empty. English has nothing before
    // the 4; Russian puts "Дешевле в " before it and " раз" after it.
    const auto four_times_cheaper = [](const char* code) {
        Translater::choose_language(code);
        return text(Text::times_cheaper_before) + "4" + text(Text::times_cheaper_after);
    };
    EXPECT_EQ(four_times_cheaper("en"), "4 times cheaper");
    EXPECT_EQ(four_times_cheaper("es"), "4 veces más barato");
    EXPECT_EQ(four_times_cheaper("ru"), "Дешевле в 4 раз");
    // Russian is still chosen from the call above. An empty piece is a wording of its own here,
    // unlike a Spanish text that is absent and falls back.
    EXPECT_EQ(text(Text::you_need_after), "") << "the English piece must not show in Russian";
}

TEST_F(Texts, NoTwoRowsShareANumberOrAKey) {
    std::set<Text> numbers;
    // `insert` reports false in `second` when the value is already in the set, and the message
    // then names the offending row.
    for (const auto& row : indexed_wordings()) EXPECT_TRUE(numbers.insert(row.name).second) << row.english;
    std::set<std::string_view> keys;
    for (const auto& row : keyed_wordings()) EXPECT_TRUE(keys.insert(row.russian).second) << row.russian;
    // Adding or removing a keyed wording means changing this count.
    EXPECT_EQ(keys.size(), 85U);
}

TEST_F(Texts, EveryLanguageKeepsTheSamplesAndTheMailAddress) {
    // Each template carries a sample number that is later replaced by the real value.
    // `staff_summary` has two of them, "200" and "25%", and so appears twice.
    const std::pair<Key, const char*> templates[] = {
        {Key::factory_earned_away, "100"}, {Key::per_second, "10"},         {Key::people_at_factory, "200"},
        {Key::work_efficiency, "30"},      {Key::not_enough_pearls, "100"}, {Key::people_count, "100"},
        {Key::timed_upgrade, "1000"},      {Key::instant_upgrade, "100"},   {Key::speed_bonus, "10"},
        {Key::factory_explanation, "2"},   {Key::current_efficiency, "25"}, {Key::price_1000_money, "1000"},
        {Key::price_1000, "1000"},         {Key::price_100, "100"},         {Key::price_500, "500"},
        {Key::max_workers, "100"},         {Key::staff_summary, "200"},     {Key::staff_summary, "25%"}};
    for (const char* code : languages) {
        SCOPED_TRACE(code);
        Translater::choose_language(code);
        // Once is the rule because `with_value` replaces just the first match: a second one would
        // stay on the screen as a wrong number, and with none the value would not show.
        for (const auto& [key, sample] : templates) EXPECT_PRED2(occurs_once, text(key), sample);
        for (int kind = 1; kind <= 7; ++kind) EXPECT_THAT(factory_bonus_text(kind, 63), HasSubstr("63"));
        for (const Text contact : {Text::rate_ask_for_mail, Text::help_contact}) {
            EXPECT_PRED2(occurs_once, text(contact), build_settings::mail_address);
        }
    }
}

// The value put in is not searched again, so "1010" may itself contain the sample "10". A text
// without the sample comes back unchanged.
TEST_F(Texts, AValueReplacesOnlyTheFirstSample) {
    EXPECT_EQ(with_value("10 of 10", "10", "7"), "7 of 10");
    EXPECT_EQ(with_value("10 per sec", "10", "1010"), "1010 per sec");
    EXPECT_EQ(with_value("per sec", "10", "7"), "per sec");
}

// Members are numbered from 1, and a number without a member gives an empty text instead of an
// error. The pearl cards have such a gap in the middle: 8 is empty, while 9 and 10 have names.
TEST_F(Texts, FamiliesEndWhereTheirMembersDo) {
    struct Case {
        const std::string& (*family)(int);
        int number;
        const char* expected;
    };
    const Case cases[] = {
        {pearl_card_name, 1, "Starting money after restart:"},
        {pearl_card_name, 6, "More mining per click"},
        {pearl_card_name, 7, "Chance to mine extra gems and their quantity"},
        {pearl_card_name, 8, ""},
        {pearl_card_name, 9, "Growth of meteorite mining"},
        {amulet_name, 1, "Moon amulet"},
        {amulet_name, 11, "Sedna amulet"},
        {amulet_name, 12, ""},
        {amulet_effect_text, 0, ""},
        {amulet_effect_text, 11, "Effect: Bonus of mining to workers"},
        {jewellery_name, 1, "Ring"},
        {jewellery_name, 11, "Jewellery box"},
        {workshop_name, 11, "Jewellery box manufacture"},
        {workshop_name, 12, ""},
    };
    Translater::choose_language("en");
    for (const Case& c : cases) EXPECT_EQ(c.family(c.number), c.expected) << c.number;
    EXPECT_EQ(pearl_card_name(10), text(Key::pearl_card_factory));
    EXPECT_EQ(factory_bonus_text(3, 60), "Rise of factory income by 60% \r(Best upgrade)");
}

// The whole number decides, not its last digit: 21 takes the same word as 5, not the word of 1.
TEST_F(Texts, TheLicenceWordFollowsTheWholeCount) {
    Translater::choose_language("ru");
    for (const auto& [count, word] :
         {std::pair{1, "лицензия"}, {2, "лицензии"}, {4, "лицензии"}, {5, "лицензий"}, {21, "лицензий"}}) {
        EXPECT_EQ(licence_word(count), word) << count;
    }
}

}  // namespace
