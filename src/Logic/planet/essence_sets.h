#pragma once

#include <vector>

/// The sets of essences that pearls buy, numbered from 1, and the draw that opens them.
namespace essence_sets {

inline constexpr int number_sets = 9;
/// The essences in the largest set.
inline constexpr int largest_size = 9;

/// In pearls.
double price(int set);
bool can_afford(int set, int copies = 1);
/// Charges for the sets; false, and nothing changes, when the pearls do not cover them.
[[nodiscard]] bool pay(int set, int copies);

/// Rolls one kind around the set's number, adds `n` essences of it to the stock, and gives the kind.
int gen_one_es(int set, int n = 1);
/// Rolls every essence of a set, and gives their kinds. All the copies come out alike.
std::vector<int> draw(int set, int copies);

}  // namespace essence_sets
