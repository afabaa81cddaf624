/*
 * Matches arguments against a table of options, acting on each as it is met, so options before a
 * bad one have already taken effect when UsageError is thrown.
 */
#include "platform/command_line.h"

#include <algorithm>

namespace platform {

void parse_options(std::span<char* const> arguments, const std::vector<Option>& options) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string name = *argument;
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end()) throw UsageError("unknown option '" + name + "'");
        if (option->flag != nullptr) {
            *option->flag = true;
        } else if (++argument == arguments.end()) {
            // The condition has already stepped on to the value, whatever it looks like: "--size
            // --help" hands "--help" to the size option.
            throw UsageError("option '" + name + "' needs a value");
        } else {
            option->take(*argument);
        }
    }
}

ImageSize parse_screen_size(std::string_view text) {
    constexpr int smallest = 16;
    constexpr int largest = 8192;
    const auto side = [&](std::string_view digits) {
        // Text that is not a whole int becomes 0 and so fails the range check below.
        const int pixels = parse_number<int>(digits).value_or(0);
        if (pixels >= smallest && pixels <= largest) return pixels;
        throw UsageError("bad size '" + std::string(text) + "': expected WxH, each from " +
                         std::to_string(smallest) + " to " + std::to_string(largest));
    };
    const std::size_t cross = text.find('x');
    // "800x600" splits into 800 and 600; "800" alone leaves the second side empty, which is
    // refused.
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}  // namespace platform
