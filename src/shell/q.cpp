#include "shell/q.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"

namespace {

/// Plain texts write the digits of smaller numbers, and the exponent form from here on.
constexpr double first_exponent_form = 1e21;

template <typename... Format>
std::string to_text(double num, Format... format) {
    std::array<char, 400> buffer;  // The largest double has 309 digits.
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), num, format...).ptr};
}

std::string not_finite_text(double num) {
    if (std::isnan(num)) return "NaN";
    return num > 0 ? "Infinity" : "-Infinity";
}

/// The library rounds an exact tie to even. The next number away from zero rounds the way we want.
double past_tie(double num) {
    return std::nextafter(num, std::copysign(std::numeric_limits<double>::infinity(), num));
}

bool is_multiple(double num, double of) {
    return std::fmod(num, of) == 0;
}

std::string exponent_form(double num) {
    const std::string digits = to_text(num, std::chars_format::scientific, 30);
    const bool tie = digits[4] == '5' && digits.find_first_not_of('0', 5) == digits.find('e');
    return to_text(tie ? past_tie(num) : num, std::chars_format::scientific, 2);
}

std::string style_0(double num) {
    struct Band {
        double unit;
        const char* suffix;
    };
    static constexpr std::array bands{Band{1e9, "B"}, Band{1e6, "M"}, Band{1e3, "K"}};

    if (num >= 1e12) return exponent_form(num);
    for (const auto& [unit, suffix] : bands) {
        if (num < unit) continue;
        if (is_multiple(num, unit)) return q::fixed(num / unit, 0) + suffix;
        return q::fixed(num / unit, num >= 10 * unit ? 1 : 2) + suffix;
    }
    if (num >= 10 || is_multiple(num, 1)) return q::fixed(num, 0);
    if (num >= 1) return q::fixed(num, 1);
    return q::fixed(num, num >= 0.1 ? 2 : 3);
}

std::string thousands_suffix(int groups) {
    static constexpr std::array named{"", " K", " M", " B", " T"};
    constexpr int named_count = named.size();
    if (groups < named_count) return named[groups];
    return " " + q::get_liter((groups - named_count) / 26) + q::get_liter((groups - named_count) % 26);
}

std::string digit_form(double num) {
    const std::string digits = q::fixed(num, 0);
    std::string text = digits.substr(0, 3);
    if (const auto before_point = digits.size() % 3; before_point != 0) text.insert(before_point, ".");
    return text + thousands_suffix(static_cast<int>(digits.size() - 1) / 3);
}

std::string style_1(double num) {
    if (num > 100) return digit_form(num);
    if (num >= 0.1 && num < 1 && is_multiple(num, 0.1)) return q::fixed(num, 1);
    return style_0(num);
}

}  // namespace

void q::init() {
    if (Main_state::scale <= 0.66) {
        sc_image = "x20";
    } else {
        sc_image = Main_state::scale < 1 ? "x15" : "x10";
    }
}

int q::r(double a) {
    return platform::round_to_int(std::trunc(a) / Main_state::scale);
}

std::string q::get_string_many(double num) {
    if (num <= 0) return "0";
    if (std::isnan(num)) return not_finite_text(num);
    // A price or a goal past the largest amount reads as the largest, and no amount can pay it.
    num = platform::saturated(num);
    return main_param::big_numbers_sposob_otobrajenia == 0 ? style_0(num) : style_1(num);
}

std::string q::get_kilo(double num) {
    // Thousands of so much would have more digits than any card holds.
    if (num >= first_exponent_form) return exponent_form(platform::saturated(num));
    if (num > 999) return fixed(num / 1000, num > 9999 ? 0 : 1) + "K";
    return plain(num);
}

std::string q::get_liter(int i) {
    return {static_cast<char>(i >= 0 && i < 26 ? 'a' + i : 'a')};
}

std::string q::fixed(double num, int decimals) {
    if (!std::isfinite(num)) return not_finite_text(num);
    // A double lies exactly between two such texts when it is an odd multiple of 2^-(decimals + 1).
    const bool tie = std::fmod(std::ldexp(std::abs(num), decimals + 1), 2) == 1;
    return to_text(tie ? past_tie(num) : num, std::chars_format::fixed, decimals);
}

std::string q::plain(double num) {
    if (!std::isfinite(num)) return not_finite_text(num);
    if (num == 0) return "0";
    return to_text(
        num, std::abs(num) < first_exponent_form ? std::chars_format::fixed : std::chars_format::scientific);
}
