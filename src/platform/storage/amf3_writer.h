#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/amf3_format.h"

namespace platform::amf3 {

/// Encodes values one after another, in the plainest form there is, so that the simplest reader can follow:
/// dense arrays, anonymous dynamic objects, and no references of any kind.
class Writer {
public:
    void undefined();
    /// As an integer where that loses nothing, else as a double.
    void number(double value);
    void text(std::string_view value);

    /// Exactly `length` values must follow.
    void begin_array(std::size_t length);

    /// A `key` and a value must follow for each member, then `end_object`.
    void begin_object();
    /// `name` must not be empty.
    void key(std::string_view name);
    void end_object();

    std::vector<std::uint8_t> take_bytes() { return std::move(bytes_); }

private:
    void put_marker(Marker marker);
    void put_u29(std::uint32_t value);
    void put_length(std::size_t length);
    void put_string(std::string_view value);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace platform::amf3
