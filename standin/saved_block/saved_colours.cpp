/*
 * Turns colour names into numbers and back by their place in one table, index plus one, which
 * leaves 0 for none.
 */
#include "saved_colours.h"

namespace tallysaved {

namespace {

char folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t at = 0; at < a.size(); ++at)
    if (folded(a[at]) != folded(b[at])) return false;
  return true;
}

}  // namespace

int colourNamed(std::string_view text) {
  // Without a blank the whole text is the word. "Red x" gives "Red", at index 4, so 5; a leading
  // blank gives an empty word, which matches no name.
  const std::string_view word = text.substr(0, text.find_first_of(" \t\r\n"));
  for (std::size_t index = 0; index < colourNames.size(); ++index)
    if (sameLetters(colourNames[index], word)) return static_cast<int>(index) + 1;
  return 0;
}

std::string_view colourName(int colour) {
  if (colour < 1 || colour > static_cast<int>(colourNames.size())) return {};
  return colourNames[static_cast<std::size_t>(colour - 1)];
}

}  // namespace tallysaved
