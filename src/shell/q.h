#pragma once

#include <string>
#include <string_view>

/// Design units to pixels, and the texts of money and counts.
struct q {
    /// The picture variant that suits the screen: "x10", "x15" or "x20".
    static inline std::string_view sc_image = "x10";

    /// Chooses `sc_image` for the design space.
    static void init();

    /// Pixels for `a` design units; a fraction of `a` is dropped first.
    static int r(double a);

    /// Money or a count in the player's number style: "1.23M" and "1.50e+12", or "1.23 M" and "2.00 aa".
    static std::string get_string_many(double num);

    /// A short count: "999", "1.6K", "16K".
    static std::string get_kilo(double num);

    /// "a" to "z" for 0 to 25, else "a".
    static std::string get_liter(int i);

    /// Exactly `decimals` digits after the point; an exact tie goes up.
    static std::string fixed(double num, int decimals);

    /// The shortest text that reads back as `num`: "3", "0.02", "12.5".
    static std::string plain(double num);
};
