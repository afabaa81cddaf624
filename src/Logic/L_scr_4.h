#pragma once

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// The gem market: drifting prices, sales and auto-sell. Nothing of it is saved.
struct L_scr_4 {
    /// The fixed base prices.
    static const PerGemKind<double> array_price_all_gem_midl_const;
    /// The mean prices: the base raised by pearls and amulets, as of the last tick.
    static inline PerGemKind<double> array_price_all_gem_midl{};
    /// The current prices, which sales pay.
    static inline PerGemKind<double> array_price_all_gem_now{};

    static void init();
    /// Recomputes the means and puts every price at its mean.
    static void init_after_load();
    /// The market's clock: every three seconds, new prices and auto-sell.
    static void enterframe();

    /// Sells all gems of a kind, from the bags and the hand-mined stock, at the current price.
    /// `total_res::gem_array` follows only at its next recount.
    static void sell(int kind);

private:
    static void new_price();

    static inline double now_timer = 0;  ///< Run time of the last tick.

    static inline const platform::Restartable restartable{array_price_all_gem_midl, array_price_all_gem_now,
                                                          now_timer};
};
