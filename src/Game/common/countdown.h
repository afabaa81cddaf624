#pragma once

#include <string>

/// The texts of the time that is left, from milliseconds. They stop at zero.
namespace countdown {

/// "11h 59m 5s"
std::string hours_minutes_seconds(double ms);
/// "11:5"
std::string hours_minutes(double ms);
/// "01:59:05"
std::string clock_face(double ms);
/// "29min 5sec"
std::string minutes_seconds(double ms);

}  // namespace countdown
