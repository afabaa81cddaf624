#pragma once

#include <algorithm>

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// The pickaxes: what each can find, which are revealed in the shop, and the essences set into them.
struct Kirka {
    // Saved, and kept through prestige resets.
    static inline PerPickaxe<int> open_kirk{};              ///< 1 once the shop has revealed the pickaxe.
    static inline PerPickaxe<int> es_kirk_array{};          ///< The essence kind in the pickaxe; 0 for none.
    static inline PerPickaxe<double> es_kirk_time_array{};  ///< When its take-out began; 0 for none.

    /// The percent chance that a dig brings meteorites.
    static const PerPickaxe<double> meteorit_veroyatnost;
    /// The drop table: the percent chance that a dig yields a kind, by pickaxe and kind.
    static const PerPickaxe<PerGemKind<double>> kirka_array_veroyatnost_3;

    static void init();

    /// A pickaxe yields exactly the kinds from its first to its last.
    static constexpr int first_kind(int pickaxe) { return std::max(1, pickaxe - 4); }
    static constexpr int last_kind(int pickaxe) { return std::min(gem_kind_count, pickaxe + 1); }
    /// The kind in slot 1 to 6; beyond `last_kind` when the pickaxe yields fewer than six.
    static constexpr int kind_in_slot(int pickaxe, int slot) { return first_kind(pickaxe) + slot - 1; }
    static constexpr int slot_of(int pickaxe, int kind) { return kind - first_kind(pickaxe) + 1; }

    /// The drop table's entry; 0 for a number that is no gem kind.
    static double chance(int pickaxe, int kind);
    /// The kind that a roll in [0, 100) finds, or 0 for none. The lowest rolls find the highest kinds.
    static int kind_for_roll(int pickaxe, double roll);

    /// What the pickaxe's essence holds for a kind, before the Neptune amulet; 0 when nothing acts on it.
    static double essence_multiplier(int pickaxe, int kind);
    /// What the essence and the Neptune amulet together multiply a find by; 1 when nothing acts on it.
    static double essence_factor(int pickaxe, int kind);

private:
    static inline const platform::Restartable restartable{open_kirk, es_kirk_array, es_kirk_time_array};
};
