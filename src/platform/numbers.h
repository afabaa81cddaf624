#pragma once

#include <cmath>
#include <limits>

namespace platform {

/// The nearest whole number; halves go towards positive infinity.
inline double round_half_up(double value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

/// Drops the fraction. Values out of range give the nearest int, and NaN gives 0.
inline int to_int(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return static_cast<int>(value);
}

inline int round_to_int(double value) {
    return to_int(round_half_up(value));
}

/// The largest amount that is kept. A sum that would pass it stays there, so that no amount becomes infinite.
inline constexpr double largest_amount = std::numeric_limits<double>::max();

/// `value`, with an overflow to infinity brought back to the largest amount.
inline double saturated(double value) {
    return value > largest_amount ? largest_amount : value;
}

/// Adds `gain` to `amount` without passing the largest amount.
inline void add_saturated(double& amount, double gain) {
    amount = saturated(amount + gain);
}

}  // namespace platform
