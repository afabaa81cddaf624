#pragma once

#include <array>
#include <string>

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// The pearl upgrades, numbered like their cards, with what each one's value means.
enum class PearlUpgrade {
    start_money = 1,    ///< Money after a reset.
    start_pickaxe,      ///< No value: the pickaxe is the level + 1.
    free_workers,       ///< No value: the level is their number.
    worker_speed,       ///< Milliseconds between two digs.
    cheaper_pickaxes,   ///< A factor on pickaxe prices.
    click_bonus,        ///< Percent more gems for a tap.
    critical_chance,    ///< Percent of finds that are critical.
    critical_quantity,  ///< Percent more gems in a critical find.
    meteorite_bonus,    ///< Percent more meteorites.
    factory_bonus,      ///< Percent more factory income.
};

inline constexpr int pearl_upgrade_count = 10;

/// The table of the pearl upgrades. The levels bought are in `L_prestige`.
struct L_card_p {
    static constexpr int count_of_levels = 45;  ///< The highest level of every upgrade.

    struct Level {
        double value = 0;
        std::string label;  ///< The start money as a money text, the worker speed in seconds; else empty.
        double cost = 0;    ///< Pearls to get here from the level below.
    };
    /// Two empty levels follow the highest, so that a card can always look at the next one.
    using Row = std::array<Level, count_of_levels + 3>;

    static Numbered<Row, pearl_upgrade_count> data_p;  ///< The table, by upgrade and level.

    /// Builds the table. The money labels keep the number style of this moment.
    static void init();

    static const Level& at(PearlUpgrade upgrade, int level) {
        return data_p[static_cast<int>(upgrade)][level];
    }

private:
    static const platform::Restartable restartable;
};
