// A text without the blanks, tabs and line ends at its two ends.
#pragma once

#include <string_view>

namespace tallyhost {

std::string_view trimmed(std::string_view text);

}  // namespace tallyhost
