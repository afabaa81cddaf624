#pragma once

#include <string_view>
#include <vector>

#include "app/HeadlessGame.h"

/// A screen on a walk through the late game. A tap names a picture or a whole text.
struct Stop {
    const char* name;
    std::vector<std::string_view> taps;  ///< They lead here from the stop before.
    double away_ms = 0;                  ///< An absence that follows the taps.
};

/// Every screen, beginning with the menu of a game just launched and ending with the workers.
std::vector<Stop> every_stop();

/// Throws `std::runtime_error` when the screen does not show what is to be tapped.
void go_to(const Stop& stop, HeadlessGame& game);
