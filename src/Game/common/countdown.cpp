/*
 * Turns milliseconds into texts: each function first reduces them to whole seconds, then splits
 * those by division and remainder.
 */
#include "Game/common/countdown.h"

#include <algorithm>

#include "platform/numbers.h"

namespace countdown {
namespace {

using std::to_string;

int whole_seconds(double ms) {
    // Negative time becomes 0, so no part of a text can be negative.
    return std::max(platform::to_int(ms / 1000), 0);
}

std::string two_digits(int number) {
    return (number < 10 ? "0" : "") + to_string(number);
}

}  // namespace

std::string hours_minutes_seconds(double ms) {
    const int left = whole_seconds(ms);
    // For 43145 seconds: 43145 / 3600 = 11, 719 % 60 = 59 and 43145 % 60 = 5.
    return to_string(left / 3600) + "h " + to_string(left / 60 % 60) + "m " + to_string(left % 60) + "s";
}

std::string hours_minutes(double ms) {
    const int left = whole_seconds(ms);
    return to_string(left / 3600) + ":" + to_string(left / 60 % 60);
}

std::string clock_face(double ms) {
    const int left = whole_seconds(ms);
    return two_digits(left / 3600) + ":" + two_digits(left / 60 % 60) + ":" + two_digits(left % 60);
}

std::string minutes_seconds(double ms) {
    const int left = whole_seconds(ms);
    // Minutes do not wrap at 60: 3900 seconds give "65min 0sec".
    return to_string(left / 60) + "min " + to_string(left % 60) + "sec";
}

}  // namespace countdown
