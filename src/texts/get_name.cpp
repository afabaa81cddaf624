/*
 * Builds a name by joining one random entry from each table of the current language; the entries
 * bring their own spaces.
 */
#include "texts/get_name.h"

#include <initializer_list>
#include <span>

#include "platform/chance_and_time.h"
#include "shell/main_param.h"

namespace {

std::string one_from_each(std::initializer_list<std::span<const std::string_view>> tables) {
    std::string name;
    for (const auto table : tables) {
        name += table[static_cast<std::size_t>(platform::random_below(static_cast<int>(table.size())))];
    }
    return name;
}

}  // namespace

std::string get_name::get_n() {
    if (main_param::this_lang == "ru") return one_from_each({rus_name, rus_fam});
    // The two surnames are separate draws from one table, so they can be the same.
    if (main_param::this_lang == "es") return one_from_each({es_name, es_fam, es_fam});
    return one_from_each({eng_name, eng_fam});
}
