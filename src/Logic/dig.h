#pragma once

// What a tap on the mine and a worker's dig have in common.

/// One draw, uniform in [0, 100), to compare with a percentage.
double roll_percent();

/// Rolls one dig. Meteorites that come with it are credited and shown; the gem kind found, or 0, is returned
/// for the caller to credit.
int roll_dig(int pickaxe);

/// One draw: whether a find is critical.
bool roll_critical();

/// `meteorites` raised by the Mars amulet and the pearl upgrade, as a whole number.
double with_meteorite_bonuses(double meteorites);
