#pragma once

#include <cstdint>
#include <vector>

#include "platform/storage/amf3_value.h"

// Everything of the game that survives a restart, as one AMF 3 object. Both stores hold the same record.
namespace save_record {

/// The present game.
std::vector<std::uint8_t> encode();

/// Whether a record carries the mark that `encode` gives it.
bool is_marked(const platform::amf3::Value& record);

/// Loads a record into freshly initialised state holders and recomputes what follows from it. Whatever the
/// record holds, every field ends within the range that the rules and screens can work with.
void restore(const platform::amf3::Value& record);

}  // namespace save_record
