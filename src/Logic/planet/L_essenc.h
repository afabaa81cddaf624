#pragma once

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// One kind of essence. The record is saved whole, under these field names.
struct essenc_array_item {
    double count = 0;           ///< How many are held.
    double start_mutation = 0;  ///< When the fusion into the next kind began; 0 for none.
    int open = 0;               ///< 1 once the kind has been discovered.
    Numbered<double, slot_count> bonus_array{0, 1, 1, 1, 1, 1, 1};  ///< The gem multiplier of each slot.

    // Only carried by the save.
    double bonus_1 = 0, bonus_2 = 0, bonus_3 = 0, bonus_4 = 0;
    double bonus_5 = 0, bonus_6 = 0, bonus_7 = 0, bonus_8 = 0;
};

/// The essences. They outlive prestige resets.
struct L_essenc {
    static inline Numbered<essenc_array_item, essence_kind_count> essenc_array{};  ///< By kind; saved.
    static inline int open_es_scr = 0;  ///< 1 once the player has entered the planet section; saved.

    static void init();
    /// Writes the fixed multipliers other than 1 into the records.
    static void set_bonus_array();

    /// The discovered kinds are 1 to this.
    static int discovered_count();

    /// The multiplier of an essence kind for slot 1 to 6, raised by the Neptune amulet.
    static double strength(int essence, int slot);

private:
    static inline const platform::Restartable restartable{essenc_array, open_es_scr};
};
