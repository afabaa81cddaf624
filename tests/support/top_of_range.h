#pragma once

#include <string>
#include <vector>

/// About as high as a 64-bit real goes, as a long game or an edited save can bring an amount.
inline constexpr double top_of_range = 1.7e308;

/// An amount that grows with play, or the elements of an array of them.
struct KeptAmount {
    std::string name;
    std::vector<double*> fields;
};

/// Every amount that the game keeps and lets grow: money and lifetime earnings, the four pearl counts, the
/// gems in hand and in the hired workers' bags, those workers' earnings, meteorites, essences, and the
/// factory's totals.
std::vector<KeptAmount> kept_amounts();

/// Brings every kept amount to `amount`.
void raise_every_amount(double amount = top_of_range);
