#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "texts/Text.h"

/// One text in the three languages. Spaces at either edge are part of it, "\r" breaks the line, and
/// "{mail}" stands for the maker's address. A translation keeps a sample value exactly as it is.
template <typename Name>
struct Wording {
    Name name;
    std::string_view english;
    std::string_view russian;
    std::optional<std::string_view> spanish = std::nullopt;  ///< Without it the English text shows.
};

std::span<const Wording<Text>> indexed_wordings();

/// In the order of `Key`.
std::span<const Wording<Key>> keyed_wordings();
