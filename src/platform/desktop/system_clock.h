/*
 * Takes wall time from the system clock, which can be adjusted, and time since launch from the
 * steady clock, which never runs backwards.
 */
#pragma once

#include <chrono>

#include "platform/services.h"

namespace platform {

/// The computer's own clocks.
class SystemClock : public Clock {
public:
    double wall_ms() const override { return whole_ms(std::chrono::system_clock::now().time_since_epoch()); }
    double since_start_ms() const override { return whole_ms(std::chrono::steady_clock::now() - start_); }

private:
    // Rounds down, so 1,999,999 ns is 1 ms.
    static double whole_ms(std::chrono::nanoseconds time) {
        return static_cast<double>(std::chrono::floor<std::chrono::milliseconds>(time).count());
    }

    // Launch means the construction of this object.
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace platform
