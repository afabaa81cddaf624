/*
 * Looks inside a decoded value: the getters ask the variant which type it holds, and the two index
 * operators build on them. A lookup that finds nothing returns a reference to one shared empty
 * value instead of failing, so lookups can be chained without a test at each step.
 */
#include "platform/storage/amf3_value.h"

namespace platform::amf3 {
namespace {

const Value nothing;

}  // namespace

Value::Value(Array array) : content_(std::make_shared<const Array>(std::move(array))) {}

Value::Value(Object object) : content_(std::make_shared<const Object>(std::move(object))) {}

std::optional<double> Value::number() const {
    if (const auto* number = std::get_if<double>(&content_)) return *number;
    return std::nullopt;
}

// The view points into this value's own string, so it must not outlive the value.
std::optional<std::string_view> Value::text() const {
    if (const auto* text = std::get_if<std::string>(&content_)) return *text;
    return std::nullopt;
}

const Array* Value::array() const {
    const auto* shared = std::get_if<std::shared_ptr<const Array>>(&content_);
    return shared ? shared->get() : nullptr;
}

const Object* Value::object() const {
    const auto* shared = std::get_if<std::shared_ptr<const Object>>(&content_);
    return shared ? shared->get() : nullptr;
}

const Value& Value::operator[](std::size_t index) const {
    const Array* elements = array();
    if (!elements) return nothing;
    // The sparse part is asked first, so an element under an index name hides a dense one with the
    // same index.
    if (const auto named = elements->sparse.find(index); named != elements->sparse.end())
        return named->second;
    return index < elements->dense.size() ? elements->dense[index] : nothing;
}

const Value& Value::operator[](std::string_view name) const {
    if (!object()) return nothing;
    // Of two members with one name, the later counts.
    const auto& members = object()->members;
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->first == name) return member->second;
    }
    return nothing;
}

}  // namespace platform::amf3
