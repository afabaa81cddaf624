#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Writes JSON. Each function takes values that are JSON already, except `string` and `number`.
namespace json {

using Member = std::pair<std::string, std::string>;

std::string string(std::string_view text);
std::string number(double value);
std::string array(const std::vector<std::string>& values);
std::string object(const std::vector<Member>& members);

}  // namespace json
