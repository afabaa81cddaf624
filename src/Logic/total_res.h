#pragma once

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// The total stock of each gem kind: the hired workers' bags and the hand-mined stock together.
struct total_res {
    static inline PerGemKind<double> gem_array{};  ///< The totals as of the last recount.

    /// Recounts every kind.
    static void calculate();
    /// Recounts one kind.
    static void recount(int kind);
    /// Sells up to `count` gems of a kind out of the bags, first hired first, at the current price. The
    /// hand-mined stock is left alone.
    static void get_gems_from_workers(double count, int kind);

private:
    static inline const platform::Restartable restartable{gem_array};
};
