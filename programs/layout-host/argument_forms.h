// The shapes a driver line's arguments may take.  A form is written as its
// words: "text", "int", "num", "key" and "answer" (yes or no) stand for an
// argument of that kind; any other word must appear literally.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layouthost {

using Arguments = std::vector<std::string>;

// The index of the first form the arguments fit, or -1.
int matchForm(const std::vector<std::string_view> &forms, const Arguments &arguments);

std::optional<int> readInteger(std::string_view text);
std::optional<double> readNumber(std::string_view text);
std::optional<bool> readAnswer(std::string_view text);

}  // namespace layouthost
