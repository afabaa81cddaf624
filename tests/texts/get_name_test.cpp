/*
 * Checks how a worker's name is put together from tables of first names and surnames. Queued
 * random draws make each pick predictable, and the language code selects the tables. The tables
 * are then checked for the form that joining relies on: one word and one space.
 */
#include "texts/get_name.h"

#include <gmock/gmock.h>

#include <set>
#include <span>

#include "shell/main_param.h"
#include "support/host_test.h"

namespace {

using WorkerNames = HostTest;

TEST_F(WorkerNames, EachPartIsADrawOfItsOwnInTheCurrentLanguage) {
    struct Case {
        const char* code;
        std::deque<double> draws;
        const char* name;
    };
    // Just below 1, so it picks the last entry of a table, as 0 picks the first.
    constexpr double last = 0.999999;
    // Spanish names take three draws, for a first name and two surnames. 15.5 / 50 and 22.5 / 50
    // aim at the middle of places 15 and 22, clear of rounding at the edges; both hold "Navarro".
    // Codes other than "ru" and "es" get English names.
    for (const Case& c : {Case{"ru", {0, last}, "Александр Лыткин "}, Case{"ru", {last, 0}, "Ярослав Туров "},
                          Case{"es", {0, 0, last}, "Daniel Garcia Berganza "},
                          Case{"es", {last, 15.5 / 50, 22.5 / 50}, "Tomas Navarro Navarro "},
                          Case{"us", {0, last}, "Aron Preston "}, Case{"de", {last, 0}, "Shanon Smith "}}) {
        main_param::this_lang = c.code;
        host.random.queued = c.draws;
        EXPECT_EQ(get_name::get_n(), c.name);
    }
}

TEST_F(WorkerNames, EntriesAreDistinctWordsEndingInOneSpace) {
    struct Case {
        std::span<const std::string_view> table;
        std::size_t repeats = 0;
    };
    // The Spanish surnames may have one repeat, so their set is one smaller than the table.
    for (const Case& c : {Case{get_name::rus_name}, Case{get_name::rus_fam}, Case{get_name::eng_name},
                          Case{get_name::eng_fam}, Case{get_name::es_name}, Case{get_name::es_fam, 1}}) {
        SCOPED_TRACE(c.table.front());
        for (const auto name : c.table) EXPECT_THAT(std::string(name), testing::MatchesRegex("[^ ]+ "));
        EXPECT_EQ(std::set(c.table.begin(), c.table.end()).size(), c.table.size() - c.repeats);
    }
}

}  // namespace
