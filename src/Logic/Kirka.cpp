/*
 * Holds what each pickaxe can find and answers which gem a roll yields and how an attached essence
 * changes that gem. The compact table lists chances by slot, counted from the pickaxe's lowest
 * kind; at compile time it is spread into arrays indexed by pickaxe and gem kind. `kind_for_roll`
 * reads those arrays through `chance`. The essence methods combine the essence number stored for a
 * pickaxe with the bonus for the gem's slot.
 */
#include "Logic/Kirka.h"

#include "Logic/planet/L_essenc.h"

namespace {

/// One pickaxe's chances, in percent.
struct Drops {
    double by_slot[slot_count];
    double meteorites;
};

// A roll beyond a row's sum finds nothing. Rows 48 to 51 sum to 101, so their lowest kind comes up one point
// less often than the shop shows.
// clang-format off
constexpr Drops drops[pickaxe_count] = {
    {{50,  3,  0,  0,  0,  0},    0},  // 1
    {{70, 10,  3,  0,  0,  0},    0},  // 2
    {{68, 20, 10,  2,  0,  0},    0},  // 3
    {{44, 35, 15,  5,  1,  0},    0},  // 4
    {{ 5, 49, 30, 10,  5,  1},    0},  // 5
    {{15, 44, 25, 10,  5,  1},    0},  // 6
    {{19, 40, 25, 10,  5,  1},    0},  // 7
    {{14, 45, 25, 10,  5,  1}, 0.02},  // 8
    {{24, 35, 25, 10,  5,  1}, 0.06},  // 9
    {{ 9, 50, 25, 10,  5,  1}, 0.15},  // 10
    {{14, 40, 30, 10,  5,  1}, 0.25},  // 11
    {{20, 40, 24, 10,  5,  1},  0.4},  // 12
    {{25, 35, 25,  9,  5,  1},  0.8},  // 13
    {{29, 30, 25, 10,  5,  1},  1.2},  // 14
    {{20, 40, 25, 10,  4,  1},  1.6},  // 15
    {{19, 40, 26, 10,  4,  1},    2},  // 16
    {{20, 45, 20, 10,  4,  1},  2.5},  // 17
    {{27, 38, 20, 10,  4,  1},    3},  // 18
    {{30, 30, 25, 10,  4,  1},  3.5},  // 19
    {{35, 30, 20, 10,  4,  1},    4},  // 20
    {{40, 25, 20, 10,  4,  1},  4.5},  // 21
    {{30, 30, 26,  9,  4,  1},    5},  // 22
    {{20, 35, 25, 15,  4,  1},  5.5},  // 23
    {{25, 35, 25, 10,  4,  1},    6},  // 24
    {{30, 20, 30, 15,  4,  1},  6.5},  // 25
    {{20, 30, 35, 10,  4,  1},    7},  // 26
    {{15, 35, 30, 15,  4,  1},    8},  // 27
    {{10, 30, 35, 20,  4,  1},    9},  // 28
    {{15, 30, 30, 20,  4,  1},   10},  // 29
    {{15, 25, 40, 15,  4,  1},   11},  // 30
    {{10, 30, 35, 20,  4,  1},   12},  // 31
    {{20, 25, 34, 16,  4,  1},   13},  // 32
    {{23, 25, 32, 15,  4,  1},   14},  // 33
    {{20, 15, 35, 23,  6,  1},   15},  // 34
    {{15, 25, 40, 15,  4,  1},   16},  // 35
    {{10, 35, 30, 20,  4,  1},   17},  // 36
    {{ 5, 40, 35, 15,  4,  1},   18},  // 37
    {{20, 30, 35, 10,  4,  1},   19},  // 38
    {{10, 40, 30, 15,  4,  1},   20},  // 39
    {{25, 30, 30, 10,  4,  1},   21},  // 40
    {{20, 35, 25, 15,  4,  1},   22},  // 41
    {{25, 25, 30, 15,  4,  1},   23},  // 42
    {{20, 25, 30, 20,  4,  1},   24},  // 43
    {{25, 25, 30, 15,  4,  1},   25},  // 44
    {{15, 35, 35, 10,  4,  1},   26},  // 45
    {{10, 35, 30, 20,  4,  1},   27},  // 46
    {{ 5, 40, 35, 15,  4,  1},   28},  // 47
    {{20, 30, 35, 10,  5,  1},   30},  // 48
    {{20, 30, 30, 15,  5,  1},   32},  // 49
    {{20, 25, 30, 20,  5,  1},   35},  // 50
    {{15, 25, 35, 18,  7,  1},   37},  // 51
    {{20, 30, 30, 15,  4,  1},   38},  // 52
    {{20, 30, 30, 15,  4,  1},   39},  // 53
    {{20, 30, 30, 15,  5,  0},   40},  // 54
};
// clang-format on

}  // namespace

// Pickaxes count from 1 but table rows from 0, hence the shift; element 0 stays 0.
constexpr PerPickaxe<double> Kirka::meteorit_veroyatnost = [] {
    PerPickaxe<double> chances{};
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe)
        chances[pickaxe] = drops[pickaxe - 1].meteorites;
    return chances;
}();

// Kinds outside a pickaxe's range keep a chance of 0. Because this is evaluated at compile time, a
// range wider than the slots of a row would stop the build instead of reading past it.
constexpr PerPickaxe<PerGemKind<double>> Kirka::kirka_array_veroyatnost_3 = [] {
    PerPickaxe<PerGemKind<double>> chances{};
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe) {
        for (int kind = first_kind(pickaxe); kind <= last_kind(pickaxe); ++kind) {
            chances[pickaxe][kind] = drops[pickaxe - 1].by_slot[kind - first_kind(pickaxe)];
        }
    }
    return chances;
}();

void Kirka::init() {
    open_kirk = {};
    es_kirk_array = {};
    es_kirk_time_array = {};
}

// A kind outside 1 to `gem_kind_count` gets 0, so callers may ask about one without a check. The
// pickaxe number is not checked and must be valid.
double Kirka::chance(int pickaxe, int kind) {
    return kind >= 1 && kind <= gem_kind_count ? kirka_array_veroyatnost_3[pickaxe][kind] : 0;
}

// Adds up the chances from the highest kind down and returns the first kind whose running sum
// exceeds the roll. With 50 for the lowest kind and 3 for the next, a roll of 2 finds the upper
// one, 10 finds the lowest, and 60 finds nothing and gives 0. A slot with no chance leaves the sum
// unchanged, so it cannot be picked.
int Kirka::kind_for_roll(int pickaxe, double roll) {
    double cumulative = 0;
    for (int kind = last_kind(pickaxe); kind >= first_kind(pickaxe); --kind) {
        cumulative += chance(pickaxe, kind);
        if (roll < cumulative) return kind;
    }
    return 0;
}

double Kirka::essence_multiplier(int pickaxe, int kind) {
    const int essence = es_kirk_array[pickaxe];
    const int slot = slot_of(pickaxe, kind);
    // Covers both a pickaxe without an essence and a kind that it does not have a slot for, before
    // either number is used as an index. Slots count from 1 here, unlike in the table above.
    if (essence <= 0 || slot < 1 || slot > slot_count) return 0;
    return L_essenc::essenc_array[essence].bonus_array[slot];
}

// Gives 1, which changes nothing in a product, when the essence has no bonus for this slot. The
// check also means that `strength` is asked only with a valid essence and slot.
double Kirka::essence_factor(int pickaxe, int kind) {
    const bool acts = essence_multiplier(pickaxe, kind) > 0;
    return acts ? L_essenc::strength(es_kirk_array[pickaxe], slot_of(pickaxe, kind)) : 1;
}
