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

}  // namespace platform
