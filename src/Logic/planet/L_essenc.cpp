/*
 * Sets up the essence records and answers how strong an essence is in a given slot. The fixed
 * table supplies the multipliers, and the Neptune factor is applied on reading, so a change to
 * that amulet needs no rewriting of the records.
 */
#include "Logic/planet/L_essenc.h"

#include <algorithm>

#include "Logic/planet/L_planet.h"

namespace {

// One line a kind; one column a slot.
// clang-format off
constexpr double multipliers[essence_kind_count][slot_count] = {
    {  2,   1,   1,   1,   1,   1},  // 1
    {  3,   2,   1,   1,   1,   1},  // 2
    {  5,   3,   2,   1,   1,   1},  // 3
    {  9,   6,   3,   2,   1,   1},  // 4
    { 13,  10,   7,   4,   2,   1},  // 5
    { 14,  15,  20,  15,   8,   3},  // 6
    { 15,  20,  35,  20,  15,   8},  // 7
    { 25,  40,  50,  50,  35,  20},  // 8
    { 35,  70,  95, 120,  80,  50},  // 9
    { 55, 200, 300, 500, 200,  75},  // 10
    {170, 300, 400, 800, 300, 150},  // 11
};
// clang-format on

}  // namespace

void L_essenc::init() {
    // Clears counts and discoveries too, so the multipliers have to be filled in afterwards.
    essenc_array.fill({});
    set_bonus_array();
}

void L_essenc::set_bonus_array() {
    for (int kind = 1; kind <= essence_kind_count; ++kind) {
        for (int slot = 1; slot <= slot_count; ++slot) {
            const double multiplier = multipliers[kind - 1][slot - 1];
            // A multiplier of 1 is not written; that slot keeps the value its record already
            // holds.
            if (multiplier != 1) essenc_array[kind].bonus_array[slot] = multiplier;
        }
    }
}

int L_essenc::discovered_count() {
    return static_cast<int>(std::ranges::count(essenc_array, 1, &essenc_array_item::open));
}

double L_essenc::strength(int essence, int slot) {
    // Essence 5 in slot 3 has 7 in the table; a factor of 1.5 makes it 10.5.
    return essenc_array[essence].bonus_array[slot] * L_planet::factor(Amulet::neptune);
}
