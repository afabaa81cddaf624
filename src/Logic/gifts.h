#pragma once

#include "Logic/dimensions.h"

/// One drawn gift. It is not saved, and belongs to the player only once it is credited.
struct Gift {
    enum class Kind { gems, pearls, essences };

    Kind kind = Kind::gems;
    int nomer = 0;  ///< The gem kind or the essence kind.
    double amount = 0;

    /// Gems or pearls, or, once the planet has been opened, essences; each is as likely as the others.
    static Gift draw();
    void credit() const;
};

/// The clock of the free gift, kept in `main_param::prize_time_game`.
namespace free_gift {

inline constexpr double period_ms = 12 * ms_per_hour;

bool is_due();
double time_left_ms();
/// Begins the wait for the next one.
void use();
/// Pulls a stamp in the future back to now.
void correct_clock();

}  // namespace free_gift

/// The clock of the gifts for an advert, kept in `main_param::prize_time_game_ad`.
namespace advert_gift {

inline constexpr double period_ms = 2 * ms_per_hour;
inline constexpr int most_stored = 5;

bool is_due();
/// How many have accrued.
int stored();
/// The time until one more accrues.
double time_left_ms();
void use();
/// Drops the time beyond a full store, and pulls a stamp in the future back to now.
void correct_clock();

}  // namespace advert_gift
