#pragma once

#include <array>

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// The amulets, numbered like the essences that upgrade them, with what each one's effect means.
enum class Amulet {
    moon = 1,  ///< Percent more gems for a tap.
    mercury,   ///< Percent on gem prices.
    venus,     ///< Percent on gem prices for each pearl held.
    mars,      ///< Percent more meteorites.
    jupiter,   ///< A factor on the price of workers.
    saturn,    ///< Percent more pearls from a reset.
    uranus,    ///< A factor on the price of pickaxes.
    neptune,   ///< Percent on the essences in pickaxes.
    pluto,     ///< Percent chance that a drawn essence is one kind higher.
    erida,     ///< Percent more factory income.
    sedna,     ///< Percent more gems for workers.
};

/// The amulets and the meteorites that buy them. All of it outlives prestige resets.
struct L_planet {
    static constexpr int count_of_planet_amulet = essence_kind_count;
    static constexpr int max_lvl = 100;

    template <typename T>
    using PerAmulet = Numbered<T, count_of_planet_amulet>;

    struct Level {
        double effect = 0;
        double price = 0;  ///< Meteorites to get here from the level below.
    };
    /// One more level follows the highest. It holds NaN, so that no stock can pay for it.
    using Row = std::array<Level, max_lvl + 2>;

    static const PerAmulet<Row> data_p;  ///< The table, by amulet and level.

    static inline PerAmulet<int> open_planet{};      ///< The amulets' levels, 0 until created; saved.
    static inline PerAmulet<double> planet_timer{};  ///< Only carried by the save.
    static inline double meteor = 0;                 ///< Meteorites held; saved.

    static void init();

    static const Level& at(Amulet amulet, int level) { return data_p[static_cast<int>(amulet)][level]; }
    static int& level(Amulet amulet) { return open_planet[static_cast<int>(amulet)]; }
    /// The effect in force; level 0 gives what holds without the amulet.
    static double effect(Amulet amulet) { return at(amulet, level(amulet)).effect; }
    /// An effect in percent, as the factor that applies it.
    static double factor(Amulet amulet) { return 1 + effect(amulet) / 100; }

private:
    static inline const platform::Restartable restartable{open_planet, planet_timer, meteor};
};
