/*
 * Sells sets of essences for pearls and rolls what they contain. Paying and drawing are separate
 * steps: draw charges nothing, so the caller has to succeed with pay first.
 */
#include "Logic/planet/essence_sets.h"

#include <algorithm>

#include "Logic/L_prestige.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "platform/chance_and_time.h"
#include "platform/numbers.h"

namespace essence_sets {
namespace {

struct Set {
    double price;
    int size;
};

constexpr Set sets[number_sets] = {
    {990, 5}, {350'000, 6}, {9.5e7, 7}, {8e9, 8}, {2.5e12, 9}, {9.5e14, 9}, {5e19, 9}, {7.5e27, 9}, {3e36, 9},
};
// Keeps the constant in the header in step with this table.
static_assert(std::ranges::max(sets, {}, &Set::size).size == largest_size);

/// A roll out of 1000 starts four kinds below the set's number and gains a kind for each bound it reaches.
constexpr int lowest_offset = -4;
// Kind by roll for set 5: below 5 gives 1, below 10 gives 2, below 150 gives 3, below 300 gives 4,
// below 940 gives 5, below 998 gives 6, and the rest 7.
constexpr double band_bounds[] = {5, 10, 150, 300, 940, 998};

int roll_kind(int set) {
    const double roll = platform::random_unit() * 1000;
    int kind = set + lowest_offset;
    for (const double bound : band_bounds) {
        if (roll >= bound) ++kind;
    }
    // Low sets can roll below 1. Raising to 1 before the Pluto bonus lets that bonus still lift
    // the result to 2.
    kind = std::max(kind, 1);
    if (platform::random_unit() * 100 < L_planet::effect(Amulet::pluto)) ++kind;
    return std::min(kind, essence_kind_count);
}

}  // namespace

double price(int set) {
    return sets[set - 1].price;
}

bool can_afford(int set, int copies) {
    return copies * price(set) <= L_prestige::balance();
}

bool pay(int set, int copies) {
    if (!can_afford(set, copies)) return false;
    L_prestige::spend(copies * price(set));
    return true;
}

int gen_one_es(int set, int n) {
    const int kind = roll_kind(set);
    platform::add_saturated(L_essenc::essenc_array[kind].count, n);
    // Opens all lower kinds as well, so the discovered kinds stay an unbroken run from 1.
    for (int known = 1; known <= kind; ++known) L_essenc::essenc_array[known].open = 1;
    return kind;
}

std::vector<int> draw(int set, int copies) {
    std::vector<int> kinds(sets[set - 1].size);
    // One roll per essence, not per copy: 3 copies of set 2 make 6 rolls and add 18 essences.
    for (int& kind : kinds) kind = gen_one_es(set, copies);
    return kinds;
}

}  // namespace essence_sets
