/*
 * Builds, once at start-up, the table that gives the effect and price of each amulet at each
 * level. Every amulet has a Design; build_row walks its levels from 1 to 100, taking the effect
 * from effect_at and the price from price_at. Both can build on the value of the level below, so
 * the levels have to be filled in ascending order. Some Jupiter effects are then replaced by
 * listed values, after which the table stays constant. The player's own levels are kept apart from
 * it, in open_planet.
 */
#include "Logic/planet/L_planet.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>

namespace {

/// The levels after the previous stretch, up to `last_level`, which all change by the same amount.
struct Stretch {
    // Inclusive. A list must ascend by this field and reach level 100, because the search in
    // change_at has no other stop.
    int last_level;
    // An addend in the lists of steps, a multiplier in the lists of growth.
    double change;
};

struct LevelValue {
    int level;
    double value;
};

// clang-format off

// What each level adds to the effect.
constexpr Stretch moon_steps[] = {
    {6, 25}, {13, 50}, {33, 75}, {43, 100}, {48, 200}, {52, 500}, {56, 750}, {62, 1000}, {68, 2500},
    {80, 5000}, {91, 10000}, {100, 20000},
};
// The effect is the running sum: 30 at level 1, 80 at level 2, 120 at level 3 and 200 at level 5.
constexpr Stretch mercury_steps[] = {
    {1, 30}, {2, 50}, {5, 40}, {7, 50}, {11, 75}, {15, 100}, {20, 200}, {26, 250}, {37, 500}, {41, 750},
    {44, 1000}, {50, 1500}, {58, 2000}, {62, 2500}, {68, 5000}, {70, 10000}, {75, 20000}, {81, 50000},
    {91, 100000}, {100, 250000},
};
// These add to a first effect of 5, so level 15 gives 20 and level 16 gives 22.
constexpr Stretch venus_steps[] = {
    {15, 1}, {25, 2}, {35, 3}, {45, 4}, {53, 5}, {54, 7}, {55, 8}, {56, 7}, {57, 8}, {64, 10}, {70, 25},
    {80, 50}, {96, 100}, {100, 250},
};
constexpr Stretch mars_steps[] = {
    {4, 50}, {7, 100}, {9, 150}, {10, 200}, {12, 250}, {17, 500}, {23, 1000}, {28, 2000}, {30, 5000},
    {32, 10000}, {36, 15000}, {38, 20000}, {41, 30000}, {43, 110000}, {44, 190000}, {45, 350000},
    {46, 650000}, {47, 850000}, {48, 1.5e6}, {49, 2e6}, {50, 4e6}, {51, 5e6}, {52, 7e6}, {53, 8e6}, {54, 1e7},
    {56, 1.5e7}, {60, 2e7}, {66, 2.5e7}, {70, 5e7}, {75, 1e8}, {79, 2.5e8}, {85, 5e8}, {95, 1e9},
    {100, 2.5e9},
};
constexpr Stretch saturn_steps[] = {
    {10, 10}, {20, 15}, {30, 20}, {35, 30}, {40, 40}, {44, 50}, {49, 100}, {53, 250}, {58, 300}, {66, 500},
    {73, 1000}, {77, 2500}, {92, 5000}, {100, 10000},
};
// Level 64 is a stretch of its own: it adds 1000, and levels 65 to 69 go back to adding 500.
constexpr Stretch neptune_steps[] = {
    {10, 10}, {20, 15}, {30, 20}, {35, 30}, {40, 40}, {44, 50}, {49, 100}, {53, 250}, {58, 300}, {63, 500},
    {64, 1000}, {69, 500}, {74, 1000}, {78, 2500}, {87, 5000}, {95, 10000}, {100, 25000},
};
constexpr Stretch pluto_steps[] = {{100, 1}};
constexpr Stretch erida_steps[] = {
    {10, 100}, {22, 250}, {30, 500}, {42, 1000}, {48, 2500}, {51, 5000}, {66, 10000}, {76, 20000},
    {84, 50000}, {88, 100000}, {92, 200000}, {96, 500000}, {100, 1e6},
};
constexpr Stretch sedna_steps[] = {
    {10, 20}, {16, 50}, {21, 100}, {31, 150}, {41, 200}, {47, 250}, {65, 500}, {80, 1000}, {100, 2000},
};

// Jupiter's effect is a power of a third, except at these levels.
constexpr LevelValue jupiter_exceptions[] = {
    {54, 1.7197e-26}, {55, 5.7323e-27}, {56, 1.9108e-27}, {57, 6.369e-28}, {58, 2.123e-28}, {59, 7.08e-29},
    {60, 2.36e-29}, {96, 1.57166e-46}, {97, 5.2389e-47}, {98, 1.7463e-47}, {99, 5.821e-48}, {100, 1.94e-48},
};

// The base prices, by level.
constexpr double early_prices[] = {
    0,       10,      25,      50,      100,     150,     250,     400,     600,     1000,    // from 0
    1500,    2500,    5000,    7500,    10000,   15000,   20000,   30000,   40000,   60000,   // from 10
    80000,   120000,  160000,  240000,  320000,  450000,  650000,  850000,  1e6,     1.5e6,   // from 20
    2e6,     3e6,     4e6,     6e6,     8e6,     1.2e7,   1.6e7,   2.4e7,   3.5e7,   5e7,     // from 30
    7e7,     9e7,     1.2e8,   1.6e8,   2e8,     2.8e8,   3.5e8,   4.5e8,   6e8,     1e9,     // from 40
    2e9,     4e9,     1e10,    2e10,    5e10,    1.2e11,  2.5e11,  6e11,    1.5e12,  3e12,    // from 50
    1e13,    3e13,    9.5e13,  2.5e14,  8.5e14,  3.5e15,  1e16,    4e16,    1.5e17,  5e17,    // from 60
    2e18,                                                                                     // from 70
};
// The index is the level. Saturn, Uranus, Neptune, Pluto, Erida and Sedna all read this list
// through late_curve, so an edit here moves the prices of all six.
constexpr double late_prices[] = {
    0,       1000,    3000,    6000,    15000,   25000,   40000,   70000,   120000,  160000,  // from 0
    300000,  500000,  800000,  1.4e6,   2e6,     3.5e6,   6e6,     1e7,     1.6e7,   2.5e7,   // from 10
    4e7,     6.5e7,   1e8,     1.75e8,  3.5e8,   6e8,     1e9,     1.6e9,   2.5e9,   4e9,     // from 20
    6.5e9,   1e10,    1.5e10,  2.5e10,  4e10,    6e10,    9e10,    1.3e11,  2e11,    3e11,    // from 30
    4e11,    5e11,    7e11,    1e12,    1.5e12,  2.5e12,  4e12,    6e12,    9e12,    1.4e13,  // from 40
    2e13,    3.5e13,  5e13,    8e13,    1.2e14,  2e14,    4e14,    8e14,    1.5e15,  3e15,    // from 50
    5e15,                                                                                     // from 60
};
constexpr double gentle_ending[] = {
    7.5e9,   1.5e10,  3e10,    5.5e10,  1.2e11,  2.5e11,  5e11,    1e12,    2e12,             // from 52
};
constexpr double mars_ending[] = {
    8e7,     1.2e8,   2.5e8,   4e8,     8e8,     1.5e9,   3e9,     5e9,     8.5e9,   1.4e10,  // from 40
    2.5e10,  4e10,    6.5e10,  9e10,    1.2e11,  1.65e11, 2.5e11,  3.25e11, 4.25e11, 5e11,    // from 50
    6.5e11,                                                                                   // from 60
};

// What each level above the base prices multiplies the price by.
constexpr Stretch moon_growth[]    = {{100, 2}};
constexpr Stretch mercury_growth[] = {{100, 1.75}};
constexpr Stretch venus_growth[]   = {{100, 2.25}};
// Levels 61 to 70 multiply by 1.2, level 71 alone by 49/30, and the levels from 72 on by 1.4.
constexpr Stretch mars_growth[]    = {{70, 1.2}, {71, 49.0 / 30}, {100, 1.4}};
constexpr Stretch jupiter_growth[] = {{70, 2.25}, {100, 1.9}};
// Neptune and Erida use this growth too.
constexpr Stretch saturn_growth[]  = {{70, 2.1}, {100, 1.8}};
constexpr Stretch uranus_growth[]  = {{70, 1.9}, {100, 1.7}};
constexpr Stretch pluto_growth[]   = {{70, 2.25}, {100, 1.85}};
constexpr Stretch sedna_growth[]   = {{100, 2.15}};

/// Base prices by level: a beginning, and an ending that takes over from it.
struct Curve {
    std::span<const double> beginning;
    std::span<const double> ending;
};

// With no ending, growth follows the list directly. The list reaches level 70, so level 71 is the
// first multiplied price.
constexpr Curve early_curve{early_prices};
// The first 52 prices cover levels 0 to 51 and the nine of the ending cover 52 to 60, so growth
// begins at 61. Adding or removing an entry shifts every later level.
constexpr Curve gentle_curve{std::span(early_prices).first(52), gentle_ending};
// Mars leaves the shared prices after level 39; its own 21 run from level 40 to 60.
constexpr Curve mars_curve{std::span(early_prices).first(40), mars_ending};
constexpr Curve late_curve{late_prices};

/// How an amulet's effect and price go with its level.
struct Design {
    double first_effect;
    std::span<const Stretch> steps;
    Curve curve;
    // Applied to base prices only, since growth multiplies a price that already contains it.
    double price_factor;
    std::span<const Stretch> growth;
    double divisor = 0;  ///< In place of steps: what each level divides the effect by.
};

// Entry 0 is amulet 1, so the order must follow the Amulet enumeration.
constexpr Design designs[L_planet::count_of_planet_amulet] = {
    {0, moon_steps,    early_curve,  1,   moon_growth},
    {0, mercury_steps, gentle_curve, 8,   mercury_growth},
    {5, venus_steps,   gentle_curve, 20,  venus_growth},
    {0, mars_steps,    mars_curve,   15,  mars_growth},
    {1, {},            gentle_curve, 150, jupiter_growth, 3},
    {0, saturn_steps,  late_curve,   1,   saturn_growth},
    {1, {},            late_curve,   0.6, uranus_growth,  2},
    {0, neptune_steps, late_curve,   0.8, saturn_growth},
    {0, pluto_steps,   late_curve,   2.4, pluto_growth},
    {0, erida_steps,   late_curve,   1,   saturn_growth},
    {0, sedna_steps,   late_curve,   1,   sedna_growth},
};

// clang-format on

double change_at(std::span<const Stretch> stretches, int level) {
    while (stretches.front().last_level < level) stretches = stretches.subspan(1);
    // The first stretch that does not end below the level is the one holding it: for the Moon,
    // level 6 still adds 25 and level 7 adds 50.
    return stretches.front().change;
}

double effect_at(const Design& design, int level, double below) {
    // Needs no value from below: Uranus, with divisor 2, has 1/8 at level 3.
    if (design.steps.empty()) return 1 / std::pow(design.divisor, level);
    return below + change_at(design.steps, level);
}

double price_at(const Design& design, int level, double below) {
    const auto& [beginning, ending] = design.curve;
    // std::ssize is signed, so a level within the beginning gives a negative number here instead
    // of a huge unsigned one.
    const auto into_ending = level - std::ssize(beginning);
    if (into_ending < 0) return beginning[level] * design.price_factor;
    if (into_ending < std::ssize(ending)) return ending[into_ending] * design.price_factor;
    // Mercury's last base price is 2e12 * 8 = 1.6e13 at level 60, so level 61 costs 1.75 times
    // that, 2.8e13.
    return below * change_at(design.growth, level);
}

/// Sheds the error of the multiplications, which would leave a price just short of a whole number.
double to_15_digits(double price) {
    char text[32];
    // One digit before the point and 14 after it make 15 significant digits, which fit the buffer
    // with room to spare.
    const auto written = std::to_chars(text, std::end(text), price, std::chars_format::scientific, 14);
    std::from_chars(text, written.ptr, price);
    return price;
}

L_planet::Row build_row(const Design& design) {
    L_planet::Row row{{{.effect = design.first_effect}}};
    double price = 0;
    for (int level = 1; level <= L_planet::max_lvl; ++level) {
        // This variable keeps the unrounded price for the next level; only the copy stored in the
        // row is rounded, so rounding does not build up.
        price = price_at(design, level, price);
        row[level] = {effect_at(design, level, row[level - 1].effect), to_15_digits(price)};
    }
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    // The entry at index 101, which is read when the next level is looked up from level 100.
    row.back() = {none, none};
    return row;
}

}  // namespace

const L_planet::PerAmulet<L_planet::Row> L_planet::data_p = [] {
    PerAmulet<Row> table{};
    for (int amulet = 1; amulet <= count_of_planet_amulet; ++amulet)
        table[amulet] = build_row(designs[amulet - 1]);
    // Safe to replace one by one after the row is built, because no Jupiter effect is derived from
    // its neighbour.
    for (const auto& [level, value] : jupiter_exceptions) {
        table[static_cast<int>(Amulet::jupiter)][level].effect = value;
    }
    return table;
}();

// Clears levels and timers, so it has to run before the save is loaded. The meteorite stock is not
// touched here.
void L_planet::init() {
    open_planet = {};
    planet_timer = {};
}
