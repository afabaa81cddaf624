/*
 * Builds JSON text from the bottom up: strings and numbers are converted first, then arrays and
 * objects join the finished pieces without looking into them. No line break is ever added, and
 * those inside strings are escaped, so an answer stays on one line.
 */
#include "json.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "shell/q.h"

namespace json {
namespace {

/// The length of the UTF-8 sequence of two or more bytes at the start of `text`; 0 when there is none.
std::size_t sequence_length(std::string_view text) {
    const auto leading_ones = [](char byte) { return std::countl_one(static_cast<unsigned char>(byte)); };
    const std::size_t length = leading_ones(text.front());
    // A lead byte has as many leading ones as its sequence has bytes: 0xE2 is 11100010, so three.
    // ASCII has none and a stray continuation byte one; both give 0.
    if (length < 2 || length > 4 || length > text.size()) return 0;
    const auto continues = [&](char byte) { return leading_ones(byte) == 1; };
    return std::ranges::all_of(text.substr(1, length - 1), continues) ? length : 0;
}

std::string escaped(unsigned char byte) {
    constexpr std::string_view hex = "0123456789abcdef";
    if (byte == '"' || byte == '\\') return {'\\', static_cast<char>(byte)};
    if (byte == '\r') return "\\r";
    if (byte < ' ' || byte > '~') return std::string("\\u00") + hex[byte / 16] + hex[byte % 16];
    return {static_cast<char>(byte)};
}

std::string joined(const std::vector<std::string>& values) {
    std::string text;
    // An empty text marks the first value, which works because no JSON value is empty.
    for (const std::string& value : values) text += (text.empty() ? "" : ", ") + value;
    return text;
}

}  // namespace

std::string string(std::string_view text) {
    std::string quoted = "\"";
    while (!text.empty()) {
        const std::size_t length = sequence_length(text);
        quoted += length > 0 ? std::string(text.substr(0, length)) : escaped(text.front());
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return quoted + '"';
}

std::string number(double value) {
    // JSON has no infinity or NaN.
    return std::isfinite(value) ? q::plain(value) : "null";
}

std::string array(const std::vector<std::string>& values) {
    return '[' + joined(values) + ']';
}

std::string object(const std::vector<Member>& members) {
    std::vector<std::string> pairs;
    pairs.reserve(members.size());
    for (const auto& [name, value] : members) pairs.push_back(string(name) + ": " + value);
    return '{' + joined(pairs) + '}';
}

}  // namespace json
