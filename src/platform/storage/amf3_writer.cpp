/*
 * Appends AMF 3 values to one byte buffer, each beginning with a marker byte. Lengths and flags go
 * out as variable-length integers of one to four bytes. The nesting is not tracked, so the caller
 * must supply the promised elements, keys and closing calls in the right order.
 */
#include "platform/storage/amf3_writer.h"

#include <bit>
#include <cassert>

#include "platform/numbers.h"

namespace platform::amf3 {

void Writer::undefined() {
    put_marker(Marker::undefined);
}

void Writer::number(double value) {
    const int whole = to_int(value);
    if (whole == value && whole >= lowest_integer && whole <= highest_integer) {
        put_marker(Marker::integer);
        // Adding `u29_count` wraps a negative number into the unsigned range: -1 goes out as
        // `u29_count` - 1.
        put_u29(whole < 0 ? whole + u29_count : whole);
        return;
    }
    put_marker(Marker::real);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // The highest byte goes first on any machine: 1.0 becomes 3F F0 and six zero bytes.
    for (int shift = 56; shift >= 0; shift -= 8) bytes_.push_back(bits >> shift);
}

void Writer::text(std::string_view value) {
    put_marker(Marker::string);
    put_string(value);
}

void Writer::begin_array(std::size_t length) {
    put_marker(Marker::array);
    put_length(length);
    put_string("");  // No named elements.
}

void Writer::begin_object() {
    put_marker(Marker::object);
    put_u29(inline_flag | inline_traits_flag | dynamic_flag);
    put_string("");  // No class name.
}

void Writer::key(std::string_view name) {
    assert(!name.empty());
    put_string(name);
}

void Writer::end_object() {
    // An empty name marks the end of the members, which is why `key` refuses one.
    put_string("");
}

void Writer::put_marker(Marker marker) {
    bytes_.push_back(static_cast<std::uint8_t>(marker));
}

// Seven bits a byte, the top bit saying that more follow; a fourth byte carries eight.
void Writer::put_u29(std::uint32_t value) {
    // 0x200000 is the first value to need four bytes: 80 C0 80 00.
    if (value >> 21 != 0) {
        for (const int shift : {22, 15, 8}) bytes_.push_back(value >> shift | 0x80);
        bytes_.push_back(value);
        return;
    }
    // 300 skips the first shift and becomes 82 2C.
    for (const int shift : {14, 7}) {
        if (value >> shift != 0) bytes_.push_back(value >> shift | 0x80);
    }
    bytes_.push_back(value & 0x7F);
}

void Writer::put_length(std::size_t length) {
    assert(length <= highest_integer);
    put_u29(length << 1 | inline_flag);
}

void Writer::put_string(std::string_view value) {
    put_length(value.size());
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

}  // namespace platform::amf3
