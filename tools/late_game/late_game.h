#pragma once

/// Replaces a freshly initialised game by a rich late one, dated by the game clock: 450 workers with full
/// bags and pickaxes 5 to 54, every kind and pickaxe revealed, upgrades of every sort, essences, amulets and
/// 11 workshops. It draws no random number.
void set_up_late_game();
