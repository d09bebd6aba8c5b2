/*
 * Strips spaces, tabs and line breaks from both ends of a text; blank text gives an empty view.
 */
#include "host/trimmed.h"

namespace tallyhost {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // The result points into the caller's text, which must outlive it.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace tallyhost
