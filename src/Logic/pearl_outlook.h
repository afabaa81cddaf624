#pragma once

#include <optional>

/// What the prestige panel tells and offers. All of it is as of the last `L_prestige::calculate_prestige`.
namespace pearl_outlook {

/// The next step worth earning for: one more pearl or, for the very rich, one percent more.
struct Goal {
    double money_to_earn = 0;
    double pearls = 0;
    bool is_one_percent = false;
};

/// The pearls that a reset would add, before the Saturn amulet; never negative.
double gain();
/// Nothing until the lifetime earnings bring the first pearl within reach.
std::optional<Goal> next_goal();

/// True when the player has come far enough to be asked for a rating, and has not answered yet.
bool rating_is_due();
/// The bonus pearls for answering.
double rating_gift();

}  // namespace pearl_outlook
