#pragma once

#include <cstdint>

#include "platform/services.h"

namespace platform {

/// A SplitMix64 generator: the same seed gives the same draws on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    double next() override {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        bits ^= bits >> 31;
        return static_cast<double>(bits >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state_;
};

}  // namespace platform
