#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/restartable.h"
#include "texts/Text.h"

/// Holds every text of the game in the language chosen at start. Read them through `text`.
struct Translater {
    static inline std::array<std::string, 600> all_texts;               ///< The texts by number.
    static inline std::map<std::string_view, std::string> all_texts_d;  ///< The texts by Russian wording.

    /// Fills both tables and stores the code in `main_param::this_lang`. Exactly "ru" gives Russian and
    /// exactly "es" Spanish; any other code gives English.
    static void choose_language(std::string_view code);

    /// Empties the numbered texts, then loads Russian.
    static void Initialization();
    static void to_rus();
    static void to_us();
    /// Leaves the texts that have no Spanish wording as they are.
    static void to_es();

private:
    static inline const platform::Restartable restartable{all_texts, all_texts_d};
};

const std::string& text(Text name);
/// The language must have been chosen.
const std::string& text(Key name);

/// `wording` with the first occurrence of `sample` replaced by `value`; unchanged if there is none.
std::string with_value(std::string wording, std::string_view sample, std::string_view value);

// Families of texts. Members count from 1; a number outside the family gives the empty text.

/// Cards 1 to 10. Card 8 continues card 7 and has no name of its own.
const std::string& pearl_card_name(int card);
/// Amulets 1 to 11.
const std::string& amulet_name(int amulet);
const std::string& amulet_effect_text(int amulet);
/// What workshop 1 to 11 makes: "Ring".
const std::string& jewellery_name(int workshop);
/// "Ring manufacture".
const std::string& workshop_name(int workshop);
/// The offer of a factory level bonus of kind 1 to 7, with its amount filled in.
std::string factory_bonus_text(int kind, int amount);

/// The word that follows a count of licences.
const std::string& licence_word(int count);
