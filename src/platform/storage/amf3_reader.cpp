/*
 * Decodes one AMF 3 value by recursive descent. `read_value` handles the simple types and passes
 * the others to `read_complex`, which follows a reference or reads contents that lead back to
 * `read_value`. The reference tables fill in the order of the data, so even what is dropped from
 * the result has to be read in step. Weight and depth are counted along the way, and data that is
 * cut short, too large or too deep ends in a `DecodeError`. The reader keeps views into the input,
 * which must outlive it.
 */
#include "platform/storage/amf3_reader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <deque>

#include "platform/storage/amf3_format.h"

namespace platform::amf3 {
namespace {

constexpr int max_depth = 64;
/// Roughly the memory that the result would take with every reference written out.
constexpr std::size_t max_weight = 32 << 20;

bool is_inline(std::uint32_t header) {
    return (header & inline_flag) != 0;
}

template <typename Table>
const auto& look_up(const Table& table, std::size_t index) {
    if (index >= table.size()) throw DecodeError("a reference leads nowhere");
    return table[index];
}

// The whole name must be a number: "12" gives 12, while "", "-1", "1a" and a number too large for
// `size_t` give nothing.
std::optional<std::size_t> as_index(std::string_view name) {
    std::size_t index = 0;
    const char* const end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, index);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return index;
}

bool is_utf8(std::string_view text) {
    // The smallest code that needs each length. C0 80 decodes to 0, which is below the 0x80 for
    // two bytes, so it is refused as overlong.
    constexpr char32_t lowest_of_length[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 0) continue;
        // A single leading one marks a continuation byte, which cannot begin a character.
        if (length == 1 || length > 4) return false;
        // In E2 82 AC the lead has three ones and leaves the value 2. The next two bytes add six
        // bits each, which gives 0x20AC.
        char32_t code = lead & (0x7F >> length);
        for (int count = 1; count < length; ++count) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return false;
            code = code << 6 | (text[at++] & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (code < lowest_of_length[length] || code > 0x10FFFF || surrogate) return false;
    }
    return true;
}

/// One pass over one encoded value, with its three reference tables.
class Reader {
public:
    explicit Reader(Bytes bytes) : rest_(bytes) {}

    Value read_value() {
        add_weight(sizeof(Value));
        const auto marker = static_cast<Marker>(read_byte());
        switch (marker) {
            case Marker::undefined:
            case Marker::null:
            case Marker::boolean_false:
            case Marker::boolean_true:
                // These are complete with the marker, and all come out as the empty value,
                // booleans included.
                return {};
            case Marker::integer:
                return Value(read_integer());
            case Marker::real:
                return Value(read_real());
            case Marker::string:
                return read_text();
            default:
                return read_complex(marker);
        }
    }

private:
    /// The shape that the objects of one class share.
    struct Traits {
        std::vector<std::string_view> sealed_names;
        bool dynamic = false;
    };

    /// A value that references can lead to, and what each of them adds to the result.
    struct Referable {
        Value value;
        std::size_t weight = 0;
        // The levels it adds, itself included: 1 for an array of plain numbers.
        int height = 0;
    };

    Bytes take(std::size_t count) {
        if (count > rest_.size()) throw DecodeError("the data is cut short");
        const Bytes taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    // A short reference can stand for a large value. Forty references to an array that weighs one
    // mebibyte pass the limit, though they take few bytes.
    void add_weight(std::size_t weight) {
        weight_ += weight;
        if (weight_ > max_weight) throw DecodeError("the value is too large");
    }

    void reach_depth(int depth) {
        if (depth > max_depth) throw DecodeError("the value is nested too deeply");
        deepest_ = std::max(deepest_, depth);
    }

    std::uint8_t read_byte() { return take(1).front(); }

    // Up to three bytes give seven bits each, and a set top bit says that another follows. A
    // fourth byte gives all eight, which makes 29. So 0x81 0x00 is 1 << 7, or 128.
    std::uint32_t read_u29() {
        std::uint32_t value = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = read_byte();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
        return value << 8 | read_byte();
    }

    double read_integer() {
        const auto value = static_cast<std::int32_t>(read_u29());
        // The upper half of the range stands for negative numbers: 0x1FFFFFFF becomes -1.
        return value > highest_integer ? value - u29_count : value;
    }

    double read_real() {
        std::uint64_t bits = 0;
        // The most significant byte comes first, whatever the machine's own order.
        for (const std::uint8_t byte : take(sizeof bits)) bits = bits << 8 | byte;
        return std::bit_cast<double>(bits);
    }

    std::string_view read_string() {
        const std::uint32_t header = read_u29();
        std::string_view text;
        if (is_inline(header)) {
            const Bytes bytes = take(header >> 1);
            text = {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
            // The format gives empty strings no place in the table; adding one would shift the
            // later references.
            if (!text.empty()) strings_.push_back(text);
        } else {
            text = look_up(strings_, header >> 1);
        }
        // Counted for references too, since each use may become a string of its own.
        add_weight(sizeof(std::string_view) + text.size());
        return text;
    }

    Value read_text() {
        const std::string_view text = read_string();
        // Text that is not UTF-8 gives the empty value, but it keeps its place in the string
        // table.
        return is_utf8(text) ? Value(std::string(text)) : Value();
    }

    Value read_complex(Marker marker) {
        // The marker was cast from a raw byte, so it can lie beyond the last enumerator.
        if (marker > Marker::dictionary) throw DecodeError("a value is of no known type");
        const std::uint32_t header = read_u29();
        if (!is_inline(header)) return follow_reference(header >> 1);

        // The place in the table is taken before the contents are read.
        Referable& entry = referables_.emplace_back();
        const std::size_t weight_before = weight_;
        // Starting again from 0 measures this value alone. The former maximum is merged back in at
        // the end.
        const int deepest_before = std::exchange(deepest_, 0);
        reach_depth(++depth_);
        Value value = read_contents(marker, header);
        --depth_;
        // For an empty array at depth 3, `deepest_` is 3 and `depth_` is back at 2, so the height
        // is 1.
        entry = {value, weight_ - weight_before, deepest_ - depth_};
        reach_depth(deepest_before);
        return value;
    }

    Value follow_reference(std::size_t index) {
        // A value that refers to itself finds its entry not yet filled, with no weight or height,
        // so a cycle ends here.
        const Referable& entry = look_up(referables_, index);
        add_weight(entry.weight);
        reach_depth(depth_ + entry.height);
        return entry.value;
    }

    Value read_contents(Marker marker, std::uint32_t header) {
        if (marker == Marker::array) return read_array(header >> 1);
        if (marker == Marker::object) return read_object(read_traits(header));
        skip_contents(marker, header >> 1);
        return {};
    }

    // Named elements come first, up to an empty name, then the dense ones. The length is not used
    // to reserve memory: each element takes at least one byte, so an excessive length runs out of
    // data.
    Value read_array(std::size_t dense_length) {
        Array array;
        for (std::string_view name = read_string(); !name.empty(); name = read_string()) {
            Value element = read_value();
            // An element whose name is no index is dropped only after it was read; of a repeated
            // index the last one stays.
            if (const auto index = as_index(name)) array.sparse[*index] = std::move(element);
        }
        while (array.dense.size() < dense_length) array.dense.push_back(read_value());
        return Value(std::move(array));
    }

    const Traits& read_traits(std::uint32_t header) {
        if ((header & inline_traits_flag) == 0) return look_up(traits_, header >> 2);
        // Only the class knows where such an encoding ends, so it cannot be passed over.
        if ((header & externalizable_flag) != 0) throw DecodeError("an object has an encoding of its own");
        Traits& traits = traits_.emplace_back();
        traits.dynamic = (header & dynamic_flag) != 0;
        // The name is not used, but it may take a place in the string table.
        read_string();  // The class name.
        while (traits.sealed_names.size() < header >> sealed_count_shift) {
            traits.sealed_names.push_back(read_string());
        }
        return traits;
    }

    Value read_object(const Traits& traits) {
        Object object;
        for (const std::string_view name : traits.sealed_names) {
            // The names are stored once in the traits, yet every object repeats them, so each
            // object is charged for them.
            add_weight(sizeof(std::string_view) + name.size());
            object.members.emplace_back(name, read_value());
        }
        if (traits.dynamic) {
            for (std::string_view name = read_string(); !name.empty(); name = read_string()) {
                object.members.emplace_back(name, read_value());
            }
        }
        return Value(std::move(object));
    }

    /// Passes over a type that `Value` does not hold, so that what follows it can still be read.
    void skip_contents(Marker marker, std::size_t length) {
        constexpr std::size_t flag_size = 1;  // Vectors and dictionaries begin with one.
        switch (marker) {
            case Marker::date:
                // A date is always one double, so the length from the header is not used.
                take(sizeof(double));
                break;
            case Marker::int_vector:
            case Marker::uint_vector:
                take(flag_size + length * sizeof(std::uint32_t));
                break;
            case Marker::real_vector:
                take(flag_size + length * sizeof(double));
                break;
            case Marker::object_vector:
                take(flag_size);
                read_string();  // The elements' class name.
                // Elements are read as full values, because strings, traits and objects among them
                // take places in the tables.
                skip_values(length);
                break;
            case Marker::dictionary:
                take(flag_size);
                // Each entry is a key followed by a value.
                skip_values(2 * length);
                break;
            default:  // XML and byte arrays.
                take(length);
        }
    }

    void skip_values(std::size_t count) {
        for (; count > 0; --count) read_value();
    }

    Bytes rest_;
    std::vector<std::string_view> strings_;
    // Deques, because an entry is held on to while later ones are added.
    std::deque<Traits> traits_;
    std::deque<Referable> referables_;
    std::size_t weight_ = 0;
    int depth_ = 0;
    int deepest_ = 0;  ///< The greatest depth reached within the value being read.
};

}  // namespace

Value decode(Bytes bytes) {
    // Bytes after the first value are left unread.
    return Reader(bytes).read_value();
}

}  // namespace platform::amf3
