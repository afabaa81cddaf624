#pragma once

#include <array>

// How many there are of everything. Gem kinds, pickaxes, essence kinds, amulets, workshops and slots are
// numbered from 1; workers from 0.

inline constexpr int gem_kind_count = 54;
inline constexpr int pickaxe_count = 54;
inline constexpr int worker_record_count = 450;
inline constexpr int essence_kind_count = 11;
inline constexpr int workshop_count = essence_kind_count;
/// The most gem kinds that one pickaxe yields; a kind's slot is its place among them, lowest first.
inline constexpr int slot_count = 6;

/// An array indexed 1 to `count`; element 0 is unused.
template <typename T, int count>
using Numbered = std::array<T, count + 1>;

template <typename T>
using PerGemKind = Numbered<T, gem_kind_count>;
template <typename T>
using PerPickaxe = Numbered<T, pickaxe_count>;
template <typename T>
using PerWorkshop = Numbered<T, workshop_count>;

inline constexpr double ms_per_second = 1000;
inline constexpr double ms_per_hour = 3'600'000;
