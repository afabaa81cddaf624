#pragma once

#include <array>
#include <string>
#include <string_view>

/// Draws the workers' names. Every entry of the tables is one name followed by one space.
struct get_name {
    template <std::size_t size>
    using Table = std::array<std::string_view, size>;

    static const Table<60> rus_name;   ///< Russian first names.
    static const Table<152> rus_fam;   ///< Russian surnames.
    static const Table<360> eng_name;  ///< English first names.
    static const Table<401> eng_fam;   ///< English surnames.
    static const Table<63> es_name;    ///< Spanish first names.
    static const Table<50> es_fam;     ///< Spanish surnames; "Navarro" stands twice.

    /// A random full name in the language of `main_param::this_lang`, ending in a space. A Spanish one has
    /// two surnames.
    static std::string get_n();
};
