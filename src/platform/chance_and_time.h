#pragma once

// Shorthands for the current host's clocks and random source.
namespace platform {

/// Milliseconds since the epoch.
double wall_ms();

/// Milliseconds since launch.
double since_start_ms();

/// One draw, uniform in [0, 1).
double random_unit();

/// One draw, a whole number from 0 to `count` - 1.
int random_below(int count);

}  // namespace platform
