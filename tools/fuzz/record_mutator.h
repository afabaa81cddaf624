#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/storage/amf3_value.h"
#include "platform/storage/amf3_writer.h"

/// Encodes a save record again with some of its values changed. Changing bytes at random mostly tries the
/// decoder; this gets past it, to the load rules and the running game.
class RecordMutator {
public:
    explicit RecordMutator(unsigned seed) : random_(seed) {}

    std::vector<std::uint8_t> mutate(const platform::amf3::Value& record);

private:
    void write(const platform::amf3::Value& value);
    void write_number(double number);
    void write_array(const platform::amf3::Array& array);
    void write_object(const platform::amf3::Object& object);
    bool one_in(unsigned count) { return random_() % count == 0; }

    std::minstd_rand random_;
    platform::amf3::Writer writer_;
    unsigned numbers_per_change_ = 1;
};
