#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::amf3 {

struct Array;
struct Object;

/// A decoded value: a number, a text, an array, an object, or nothing (undefined, null and every other
/// type). It never changes, and copies share their arrays and objects.
class Value {
public:
    Value() = default;
    explicit Value(double number) : content_(number) {}
    explicit Value(std::string text) : content_(std::move(text)) {}
    explicit Value(Array array);
    explicit Value(Object object);

    std::optional<double> number() const;
    std::optional<std::string_view> text() const;
    /// Null for a value of another type.
    const Array* array() const;
    /// Null for a value of another type.
    const Object* object() const;

    /// An array's element; nothing when there is none, or when this is no array.
    const Value& operator[](std::size_t index) const;
    /// An object's member; nothing when there is none, or when this is no object.
    const Value& operator[](std::string_view name) const;

private:
    std::variant<std::monostate, double, std::string, std::shared_ptr<const Array>,
                 std::shared_ptr<const Object>>
        content_;
};

/// An array's elements, in the two forms in which they travel.
struct Array {
    std::vector<Value> dense;
    std::map<std::size_t, Value> sparse;  ///< Those that came under index names.
};

/// An object's members, sealed and dynamic alike, in the order in which they came.
struct Object {
    std::vector<std::pair<std::string, Value>> members;
};

}  // namespace platform::amf3
