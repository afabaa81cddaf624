#pragma once

#include "platform/restartable.h"

/// Reward bundles: some hours of the workers' digs, paid in the highest revealed gem kind.
struct L_bonus {
    static inline int show_r = 1;        ///< The gem kind of the last bundle.
    static inline double count_gem = 1;  ///< How many gems it holds.

    /// Works out a bundle worth `hour` hours, with a random spread. It credits nothing.
    static void calculate_gem(double hour = 1);

private:
    static inline const platform::Restartable restartable{show_r, count_gem};
};
