/*
 * Pins down the exact texts that q makes of numbers, and how q::r turns design units into pixels.
 * Cases go through expect_texts, which takes the writing function as a pointer, so one loop serves
 * get_string_many and get_kilo. The outcome also depends on two static settings, the number style
 * and the screen scale, which a test sets before it calls q.
 */
#include "shell/q.h"

#include <limits>

#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "support/host_test.h"

namespace {

using NumberTexts = HostTest;
using Cases = std::initializer_list<std::pair<double, const char*>>;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double largest = std::numeric_limits<double>::max();

// The value is added to a failure because the text alone does not tell which case went wrong.
void expect_texts(std::string (*write)(double), Cases cases) {
    for (const auto& [value, text] : cases) EXPECT_EQ(write(value), text) << value;
}

// The unit and the count of decimals are chosen before rounding: 999.6 stays without a unit and
// becomes 1000, and 9999 keeps two decimals as 10.00K. Exact thousands have no decimals, so 1000
// gives 1K but 1001 gives 1.00K. Infinity is written as the largest double.
TEST_F(NumberTexts, Style0) {
    // clang-format off
    expect_texts(q::get_string_many, {
        {-5, "0"}, {-0.0, "0"}, {0, "0"}, {0.0004, "0.000"}, {0.05, "0.050"}, {0.3, "0.30"}, {7, "7"},
        {9.96, "10.0"}, {56.7, "57"}, {999.6, "1000"}, {1000, "1K"}, {1001, "1.00K"}, {1999.999, "2.00K"},
        {9999, "10.00K"}, {12345, "12.3K"}, {999999, "1000.0K"}, {3e6, "3M"}, {1234567, "1.23M"},
        {12345678, "12.3M"}, {4e9, "4B"}, {4.56789e9, "4.57B"}, {45678901234, "45.7B"}, {1e12, "1.00e+12"},
        {9.999e99, "1.00e+100"}, {largest, "1.80e+308"}, {nan, "NaN"}, {infinity, "1.80e+308"}});
    // clang-format on
}

// Plain printf commonly rounds an exact tie to the even digit and would write 0.125 as 0.12. Here
// it goes up to 0.13.
TEST_F(NumberTexts, OnlyExactTiesGoUp) {
    // clang-format off
    expect_texts(q::get_string_many, {
        {0.0625, "0.063"}, {0.125, "0.13"}, {7.25, "7.3"}, {10.5, "11"}, {1125, "1.13K"},
        {1.125e12, "1.13e+12"}, {1.005e15, "1.01e+15"},
        {1.45, "1.4"}, {1005, "1.00K"}});  // These two are stored a little below the tie.
    // clang-format on
}

TEST_F(NumberTexts, Style1) {
    main_param::big_numbers_sposob_otobrajenia = 1;
    // clang-format off
    expect_texts(q::get_string_many, {
        {-0.5, "0"}, {0, "0"}, {0.05, "0.050"}, {0.2, "0.2"}, {0.3, "0.30"}, {0.5, "0.50"}, {7, "7"},
        {7.25, "7.3"}, {100, "100"}, {100.4, "100"}, {100.5, "101"}, {999.6, "1.00 K"}, {1999, "1.99 K"},
        {12345, "12.3 K"}, {999999, "999 K"}, {4.56789e9, "4.56 B"}, {1.5e12, "1.50 T"}, {2e15, "2.00 aa"},
        {1e20, "100 ab"}, {1e40, "10.0 ai"}, {2.555e93, "2.55 ba"}, {largest, "179 dt"}, {nan, "NaN"},
        {infinity, "179 dt"}});
    // clang-format on
}

TEST_F(NumberTexts, ShortCounts) {
    expect_texts(q::get_kilo, {{12.5, "12.5"},
                               {999, "999"},
                               {1000, "1.0K"},
                               {1550, "1.6K"},
                               {15500, "16K"},
                               {9.99e20, "999000000000000000K"},
                               {1e21, "1.00e+21"},
                               {largest, "1.80e+308"},
                               {infinity, "1.80e+308"}});
}

TEST_F(NumberTexts, DesignUnitsRoundHalvesUpAfterDroppingTheFraction) {
    Main_state::scale = 2;
    EXPECT_EQ(q::r(5), 3);
    EXPECT_EQ(q::r(-5), -2);
    EXPECT_EQ(q::r(-1), 0);
    Main_state::scale = 0.625;
    // The fraction goes first: 12 / 0.625 = 19.2 gives 19, while 12.9 / 0.625 = 20.64 would have
    // given 21.
    EXPECT_EQ(q::r(12.9), 19);
}

}  // namespace
