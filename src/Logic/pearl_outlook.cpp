/*
 * Works out the figures of the prestige panel from the pearl totals and the lifetime earnings.
 * Goals turn a wanted pearl count back into money, since pearls grow with the square root of
 * earnings.
 */
#include "Logic/pearl_outlook.h"

#include <algorithm>

#include "Logic/L_prestige.h"
#include "shell/main_param.h"

namespace pearl_outlook {
namespace {

constexpr double earnings_for_goals = 1e7;
constexpr double earnings_for_percent_goals = 1e14;
constexpr double pearls_before_rating = 5;
constexpr double smallest_rating_gift = 3;

/// What is missing until the square root of the lifetime earnings, in their unit, reaches `root`.
double money_until(double root) {
    return root * root * L_prestige::earnings_unit - main_param::total_earned_many;
}

}  // namespace

double gain() {
    return std::max(L_prestige::total_count_prestige - L_prestige::now_count_prestige2, 0.0);
}

std::optional<Goal> next_goal() {
    const double pearls = L_prestige::total_count_prestige;
    const double spent = L_prestige::spend_count_prestige;
    if (main_param::total_earned_many > earnings_for_percent_goals) {
        // One percent is added to the whole root, while the pearls shown are one percent of the
        // total.
        return Goal{money_until((pearls + 2 + spent) * 1.01), pearls * 0.01, true};
    }
    // The present total corresponds to a root of pearls + 2 + spent, so one more pearl needs 3:
    // with 8 pearls and none spent, the root is 11 and the goal 121 units.
    if (main_param::total_earned_many > earnings_for_goals) return Goal{money_until(pearls + 3 + spent), 1};
    return std::nullopt;
}

bool rating_is_due() {
    return main_param::poproshaika == 0 &&
           L_prestige::total_count_prestige + L_prestige::spend_count_prestige > pearls_before_rating;
}

double rating_gift() {
    // The tenth takes over above 30 pearls; 20 pearls still give 3.
    return std::max(L_prestige::total_count_prestige * 0.1, smallest_rating_gift);
}

}  // namespace pearl_outlook
