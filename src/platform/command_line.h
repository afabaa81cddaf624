#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/png.h"

namespace platform {

/// A command line that cannot be followed; the message is one line for the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An option is either a flag, which sets `flag`, or takes the next argument and hands it to `take`.
struct Option {
    std::string_view name;
    std::function<void(std::string_view value)> take;
    bool* flag = nullptr;
};

/// `arguments` are those after the program's name. Throws `UsageError`.
void parse_options(std::span<char* const> arguments, const std::vector<Option>& options);

/// Reads "WxH". Throws `UsageError`.
ImageSize parse_screen_size(std::string_view text);

/// Nothing unless the whole text is a number of this type.
template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace platform
