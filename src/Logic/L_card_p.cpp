/*
 * Fills the table of values, labels and costs of the pearl upgrades, which `at` then reads. For
 * one upgrade after another, `init` climbs from level 0 and hands the value and cost of the level
 * below to `value_at` and `cost_at`. These take listed numbers where there are some and otherwise
 * grow the number handed in, so the levels have to be filled in ascending order. Until `init` has
 * run the entries hold zeros, so it must come before the first `L_prestige::value` or `price`.
 */
#include "Logic/L_card_p.h"

#include <iterator>

#include "shell/q.h"

// `init` leaves the two entries after level 45 at their defaults, so their cost reads 0. A price
// is therefore no proof that a level exists, and `L_prestige::can_buy` asks `is_complete` first.
Numbered<L_card_p::Row, pearl_upgrade_count> L_card_p::data_p;
// Defined below `data_p` because statics of one source file are constructed in the order of their
// definitions: the table exists by the time it is passed here.
const platform::Restartable L_card_p::restartable{data_p};

namespace {

/// Levels up to this one are listed; each one above follows from the level below.
constexpr int last_listed_level = 25;

/// How a value follows from the level below.
struct Growth {
    // The defaults are neutral, so an entry that names just one of the two steps leaves the other
    // without effect.
    double times = 1;
    double plus = 0;
};

/// Each further level gives ten times as much.
constexpr double listed_start_money[] = {0, 2500, 50000, 500000};

// One line a level; one column an upgrade, from the worker speed on.
// clang-format off
constexpr double listed_values[last_listed_level + 1][7] = {
    {3000,     1,     0,  0,   25,   0,    0},  // 0
    {2750,   0.8,    20,  5,   50,   5,   25},  // 1
    {2500,   0.5,    50, 10,  100,  10,   50},  // 2
    {2250,  0.25,    75, 15,  150,  15,  100},  // 3
    {2100,   0.1,   150, 20,  200,  20,  150},  // 4
    {1800,  0.04,   300, 25,  300,  25,  200},  // 5
    {1600,  0.02,   500, 30,  400,  30,  300},  // 6
    {1400,  0.01,   750, 35,  500,  35,  400},  // 7
    {1200, 0.005,  1000, 40,  600,  40,  500},  // 8
    {1000, 0.001,  2000, 45,  700,  45,  600},  // 9
    { 900,  5e-4,  3500, 50,  800,  50,  700},  // 10
    { 850,  2e-4,  5500, 55,  900,  60,  800},  // 11
    { 800,  1e-4,  8000, 60, 1000,  70, 1000},  // 12
    { 750,  5e-5, 10000, 63, 1200,  80, 1200},  // 13
    { 700,  2e-5, 12000, 66, 1400,  90, 1400},  // 14
    { 650,  1e-5, 15000, 68, 1700, 100, 1700},  // 15
    { 600,  5e-6, 18000, 70, 2000, 110, 2000},  // 16
    { 575,  2e-6, 21000, 71, 2500, 120, 2500},  // 17
    { 550,  1e-6, 25000, 72, 3000, 130, 3000},  // 18
    { 540,  5e-7, 28000, 73, 3500, 140, 3500},  // 19
    { 530,  2e-7, 31000, 74, 4000, 150, 4000},  // 20
    { 520,  1e-7, 34000, 75, 5000, 160, 5000},  // 21
    { 510,  5e-8, 37000, 76, 6000, 170, 6000},  // 22
    { 500,  2e-8, 40000, 77, 7000, 180, 7000},  // 23
    { 490,  1e-8, 45000, 78, 8000, 200, 8000},  // 24
    { 480,  5e-9, 50000, 79, 9000, 220, 9000},  // 25
};
// The columns must match those of `listed_values`. Worker speed falls from 480 ms at level 25 to
// 470 at level 26 and 280 at level 45, and the critical chance climbs from 79 to 99 percent, so
// neither leaves its sensible range before the last level.
constexpr Growth value_growth[7] = {
    {.plus = -10}, {.times = 0.5}, {.plus = 5000}, {.plus = 1}, {.plus = 1000}, {.plus = 20}, {.plus = 1000},
};

// One line a level; one column an upgrade.
constexpr double listed_costs[last_listed_level][pearl_upgrade_count] = {
    {     1,       5,      5,     25,     20,     10,     10,      5,     25,     25},  // 1
    {     5,      40,     20,    110,     90,     50,    200,    150,    250,    500},  // 2
    {    10,     250,     80,    700,    450,    250,   1500,   1200,   3200,   9000},  // 3
    {    50,    1500,    270,   4500,   2100,   1100,   6000,   4500,   7500,  75000},  // 4
    {   200,    7500,    850,  22000,   6500,   3600,  45000,  35000,  85000, 850000},  // 5
    {   700,   30000,   4500, 100000,  20000,   9200, 250000, 220000,  1.2e6,  1.2e7},  // 6
    {  2500,  125000,  19000, 600000,  50000,  19000,  1.2e6,    1e6,  1.5e7,  1.5e8},  // 7
    {  6000,  950000,  65000,  2.5e6, 150000,  35000,    5e6,  4.5e6,  9.5e7,  9.5e8},  // 8
    { 15000,     7e6, 190000,    1e7, 750000,  65000,  4.5e7,  4.1e7,  1.1e9, 1.1e10},  // 9
    { 41000,   4.5e7, 800000,  4.5e7,  2.5e6, 101000,  2.5e8,  2.1e8,   1e10,   1e11},  // 10
    {125000,   9.5e8,    5e6, 1.35e8,  9.5e6, 305000,  1.5e9,  1.1e9, 8.5e10, 2.5e12},  // 11
    {750000,    3e10,    4e7, 9.35e8,    6e7,  1.2e6, 1.1e10,    9e9,   7e11,   7e13},  // 12
    {   2e6,  2.5e12,  3.5e8,    6e9,    5e8,  4.5e6, 1.4e11,   8e10,   8e12,   8e14},  // 13
    { 6.5e6,  8.5e13,    2e9,   8e10,    4e9,    2e7,   1e12,   6e11,   6e13,   6e15},  // 14
    { 3.5e7, 1.75e14,   2e11,   2e12,   8e10,  1.5e8,   8e13,   7e12,   7e14,   7e16},  // 15
    { 2.5e8,  1.5e16,   5e12, 1.5e14,   2e12,  1.2e9, 1.2e15, 1.5e14, 1.5e16, 1.5e18},  // 16
    {   5e9,  5.2e17,   2e14, 7.5e16, 8.5e13,   2e11,   7e17,   9e15,   9e17,   9e19},  // 17
    {1.5e11,  2.5e19,   1e16, 2.5e18,   1e15,   9e12, 2.5e19, 2.5e17, 1.1e19, 3.5e21},  // 18
    {  5e13,  6.2e20,   2e17, 6.5e19, 8.5e16,   1e14,   5e20,   7e19,   2e21,   5e23},  // 19
    {1.5e15,  9.5e22,   8e19,   2e22,   3e19,   5e16,   9e22, 1.5e21,   5e23, 2.5e25},  // 20
    {5.5e17,  7.5e25,   6e21,   5e24,   4e21,   6e18, 1.2e25, 2.5e23,   6e25, 2.5e27},  // 21
    {7.5e19,  2.5e27,   4e23,   6e26,   6e23,   7e20,   2e27, 3.5e25,   7e27, 2.5e29},  // 22
    {2.5e22,  4.5e29,   2e25,   8e28,   1e26,   8e22,   4e29, 4.5e27,   8e29, 2.5e31},  // 23
    {6.5e24,    8e31, 1.5e27,   9e30,   2e28,   9e24,   8e31, 5.5e29,   9e31, 2.5e33},  // 24
    {8.5e26,    2e34, 5.5e30,   1e33,   5e30, 1.5e27,   5e34, 6.5e32,   1e34, 2.5e35},  // 25
};
constexpr double cost_growth[pearl_upgrade_count] = {125, 2000, 1000, 3000, 500, 700, 1500, 2000, 400, 1000};
// clang-format on

double value_at(int upgrade, int level, double below) {
    if (upgrade == static_cast<int>(PearlUpgrade::start_money)) {
        // The start money has its own short list, so its growth sets in after level 3 and not
        // after 25: level 4 gives 500000 * 10 = 5 million.
        return level < std::ssize(listed_start_money) ? listed_start_money[level] : below * 10;
    }
    const int column = upgrade - static_cast<int>(PearlUpgrade::worker_speed);
    // The start pickaxe and the free workers come before the first column, at -2 and -1. Their
    // effect is the level itself, so their value stays 0.
    if (column < 0) return 0;
    if (level <= last_listed_level) return listed_values[level][column];
    return below * value_growth[column].times + value_growth[column].plus;
}

double cost_at(int upgrade, int level, double below) {
    // Nothing is paid for level 0, so `listed_costs` begins with level 1 and is read at `level -
    // 1`.
    if (level == 0) return 0;
    return level <= last_listed_level ? listed_costs[level - 1][upgrade - 1]
                                      : below * cost_growth[upgrade - 1];
}

std::string label_for(PearlUpgrade upgrade, double value) {
    if (upgrade == PearlUpgrade::start_money) return q::get_string_many(value);
    // The value is kept in milliseconds and shown in seconds: 2750 becomes 2.75.
    if (upgrade == PearlUpgrade::worker_speed) return q::plain(value / ms_per_second);
    return {};
}

}  // namespace

void L_card_p::init() {
    for (int upgrade = 1; upgrade <= pearl_upgrade_count; ++upgrade) {
        // Both carry over from level to level, so they are declared outside the inner loop, and
        // they start afresh for the next upgrade.
        double value = 0;
        double cost = 0;
        for (int level = 0; level <= count_of_levels; ++level) {
            value = value_at(upgrade, level, value);
            cost = cost_at(upgrade, level, cost);
            // The entry is replaced as a whole, so `init` can run again, as it does at the start
            // of a new run.
            data_p[upgrade][level] = {value, label_for(PearlUpgrade{upgrade}, value), cost};
        }
    }
}
