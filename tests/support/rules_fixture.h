#pragma once

#include "late_game/late_game.h"
#include "support/host_test.h"

/// A new game's rules, in English, with no screens.
class RulesTest : public HostTest {
protected:
    RulesTest();

    /// Moves both clocks, and the game clock with them. No rule runs.
    void pass(double ms);
    /// Moves the wall clock and the game clock alone; `ms` may be negative.
    void shift_wall_clock(double ms);
    /// Runs frames of the rules, `ms` apart, recounting the stock and spreading the revealed kinds on each.
    void run_frames(int count, double ms = 16);
    /// Hires workers for nothing; their dig periods begin now.
    static void hire(int count, int pickaxe = 1);
};
