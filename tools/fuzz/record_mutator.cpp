/*
 * Walks a decoded record recursively and writes it out again, replacing a value here and there on
 * the way. All choices come from one seeded generator, so the same seed and record give the same
 * bytes; an added or moved draw changes every later choice.
 */
#include "record_mutator.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace platform::amf3;

namespace {

/// The ends of the game's tables, of an int and of a double, and stamps around the scripted clock.
constexpr std::array edges = std::to_array<double>({
    0,    1,    1,     1,       2,        3,      4,        7,   8,      11,     12,     45,
    46,   54,   55,    100,     101,      450,    451,      0.5, -1,     -1e9,   1e6,    2147483647,
    1e18, 1e40, 1e150, 1.7e308, -1.7e308, 5e-324, INFINITY, NAN, 1.6e12, 1.7e12, 1.8e12,
});

/// Few records keep the inputs small; the loader fills in the rest.
constexpr std::size_t most_records = 12;

constexpr unsigned values_per_wrong_type = 3000;

}  // namespace

std::vector<std::uint8_t> RecordMutator::mutate(const Value& record) {
    // The shift is by 0 to 8, so one number in 2 to one in 512 changes, at a rate that holds for
    // the whole record.
    numbers_per_change_ = 2U << random_() % 9;
    write(record);
    return writer_.take_bytes();
}

void RecordMutator::write(const Value& value) {
    // This may hit an array or object too, which is then replaced with all it contains.
    if (one_in(values_per_wrong_type)) {
        writer_.text("Ы 7");
    } else if (value.number()) {
        write_number(*value.number());
    } else if (value.text()) {
        writer_.text(*value.text());
    } else if (value.array()) {
        write_array(*value.array());
    } else if (value.object()) {
        write_object(*value.object());
    } else {
        writer_.undefined();
    }
}

void RecordMutator::write_number(double number) {
    writer_.number(one_in(numbers_per_change_) ? edges[random_() % edges.size()] : number);
}

void RecordMutator::write_array(const Array& array) {
    // The last element decides, so an array of records whose first slot holds something else still
    // counts as one.
    const bool of_records = !array.dense.empty() && array.dense.back().object();
    const std::size_t length = of_records ? std::min(array.dense.size(), most_records) : array.dense.size();
    // The length is written ahead of the elements, so it must equal the number written by the
    // loop.
    writer_.begin_array(length);
    for (std::size_t index = 0; index < length; ++index) write(array.dense[index]);
}

void RecordMutator::write_object(const Object& object) {
    writer_.begin_object();
    for (const auto& [name, member] : object.members) {
        // In AMF3 an empty name ends an object's members, so writing one would cut the object
        // short.
        if (name.empty()) continue;
        writer_.key(name);
        write(member);
    }
    writer_.end_object();
}
