#pragma once

#include <cstdint>

// What the AMF 3 reader and writer agree on.
namespace platform::amf3 {

/// The first byte of every value.
enum class Marker : std::uint8_t {
    undefined,
    null,
    boolean_false,
    boolean_true,
    integer,
    real,
    string,
    xml_document,
    date,
    array,
    object,
    xml,
    byte_array,
    int_vector,
    uint_vector,
    real_vector,
    object_vector,
    dictionary,
};

/// Integers, lengths and references are 29 bits wide, and integers are signed.
constexpr std::int32_t u29_count = 1 << 29;
constexpr std::int32_t highest_integer = u29_count / 2 - 1;
constexpr std::int32_t lowest_integer = -u29_count / 2;

/// Set in the header of a string, array or object that follows in full; clear in a reference.
constexpr std::uint32_t inline_flag = 1;

// The further bits of an object's header. The count of sealed members lies above them.
constexpr std::uint32_t inline_traits_flag = 2;
constexpr std::uint32_t externalizable_flag = 4;
constexpr std::uint32_t dynamic_flag = 8;
constexpr int sealed_count_shift = 4;

}  // namespace platform::amf3
