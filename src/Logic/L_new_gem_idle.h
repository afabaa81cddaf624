#pragma once

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// Credits the time away in one lump, and keeps the figures for the away-time screen.
struct L_new_gem_idle {
    static inline double delta_time = 0;         ///< Milliseconds away at the last credited return.
    static inline PerGemKind<double> new_gem{};  ///< The gems found meanwhile.
    static inline double total_meteor = 0;       ///< The meteorites found meanwhile.
    static inline double factory_money = 0;      ///< What the factory earned meanwhile.
    static inline int visible_it = 0;            ///< 1 shows the away-time screen.
    static inline int show_bonus = 0;            ///< 1 shows the award of extra jewels.

    /// Clears `new_gem`.
    static void inti();
    /// On activation: credits the time away, if the last worker dig was more than ten seconds ago.
    static void check();

private:
    static void calculate();
    static void calculate_factory();

    static inline const platform::Restartable restartable{delta_time,    new_gem,    total_meteor,
                                                          factory_money, visible_it, show_bonus};
};
