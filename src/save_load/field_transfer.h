#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/numbers.h"
#include "platform/storage/amf3_value.h"
#include "platform/storage/amf3_writer.h"

// A list of keys is a function that hands each key, with its field, to a `FieldSaver` or a `FieldLoader`.
// The two take the same calls, so that one list serves both directions.

/// Which stored numbers a field takes. One above `highest`, infinity too, is lowered to it, and an int drops
/// the fraction. Anything else (too low, NaN, no number, missing) gives the fallback, or without one changes
/// nothing.
struct LoadRule {
    double lowest = 0;
    double highest = std::numeric_limits<double>::max();
    std::optional<double> fallback = 0;

    constexpr LoadRule otherwise(double value) const { return {lowest, highest, value}; }
    constexpr LoadRule or_unchanged() const { return {lowest, highest, std::nullopt}; }
};

/// The index of an array's first element. The slot before `from_1` is stored as undefined.
enum FirstIndex : std::size_t { from_0, from_1 };

/// Writes the fields that it is handed as the members of an object.
class FieldSaver {
public:
    explicit FieldSaver(platform::amf3::Writer& writer) : writer_(writer) {}

    void number(std::string_view key, double field, const LoadRule& /*rule*/) {
        writer_.key(key);
        writer_.number(field);
    }

    void text(std::string_view key, const std::string& field) {
        writer_.key(key);
        writer_.text(field);
    }

    template <typename T, std::size_t size>
    void numbers(std::string_view key, const std::array<T, size>& field, FirstIndex first,
                 const LoadRule& /*rule*/) {
        begin_array(key, size, first);
        for (std::size_t index = first; index < size; ++index) writer_.number(field[index]);
    }

    /// `list_fields(saver, record)` lists the keys of one record.
    template <typename Record, std::size_t size, typename ListFields>
    void records(std::string_view key, std::array<Record, size>& field, FirstIndex first,
                 ListFields list_fields) {
        begin_array(key, size, first);
        for (std::size_t index = first; index < size; ++index) {
            writer_.begin_object();
            list_fields(*this, field[index]);
            writer_.end_object();
        }
    }

private:
    void begin_array(std::string_view key, std::size_t size, FirstIndex first) {
        writer_.key(key);
        writer_.begin_array(size);
        if (first == from_1) writer_.undefined();
    }

    platform::amf3::Writer& writer_;
};

/// Fills the fields that it is handed from the members of an object, whatever those hold.
class FieldLoader {
public:
    /// A longer text, in bytes, is not taken.
    static constexpr std::size_t longest_text = 1000;

    explicit FieldLoader(const platform::amf3::Value& object) : object_(object) {}

    template <typename T>
    void number(std::string_view key, T& field, const LoadRule& rule) const {
        take(object_[key], field, rule);
    }

    void text(std::string_view key, std::string& field) const {
        if (const auto stored = object_[key].text(); stored && stored->size() <= longest_text)
            field = *stored;
    }

    template <typename T, std::size_t size>
    void numbers(std::string_view key, std::array<T, size>& field, FirstIndex first,
                 const LoadRule& rule) const {
        const platform::amf3::Value& stored = object_[key];
        for (std::size_t index = first; index < size; ++index) take(stored[index], field[index], rule);
    }

    template <typename Record, std::size_t size, typename ListFields>
    void records(std::string_view key, std::array<Record, size>& field, FirstIndex first,
                 ListFields list_fields) const {
        const platform::amf3::Value& stored = object_[key];
        for (std::size_t index = first; index < size; ++index) {
            FieldLoader record(stored[index]);
            list_fields(record, field[index]);
        }
    }

private:
    template <typename T>
    static void take(const platform::amf3::Value& stored, T& field, const LoadRule& rule) {
        std::optional<double> number = stored.number();
        if (!number || std::isnan(*number) || *number < rule.lowest) number = rule.fallback;
        if (!number) return;
        const double limited = std::min(*number, rule.highest);
        if constexpr (std::is_integral_v<T>) {
            field = platform::to_int(limited);
        } else {
            field = limited;
        }
    }

    const platform::amf3::Value& object_;
};
