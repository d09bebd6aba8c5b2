/*
 * Translates between colour numbers and names through one table, whose order fixes the numbering;
 * both directions shift by one because 0 means no colour.
 */
#include "markers/marker_colours.h"

#include <cstring>

namespace tallymarker {

namespace {

constexpr const char *colourNames[markerColourCount] = {
    "Blue", "Cyan",     "Green", "Yellow", "Red",   "Pink", "Purple", "Fuchsia",
    "Rose", "Lavender", "Sky",   "Mint",   "Lemon", "Sand", "Cocoa",  "Cream"};

// Folds ASCII letters only, whatever the locale.
char folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameLetters(const char *name, const char *text, std::size_t length) {
  // Equal lengths keep the loop inside `name`, and `text` needs no terminator.
  if (std::strlen(name) != length) return false;
  for (std::size_t index = 0; index < length; ++index)
    if (folded(name[index]) != folded(text[index])) return false;
  return true;
}

}  // namespace

const char *markerColourName(int32_t colour) {
  if (colour < 1 || colour > markerColourCount) return nullptr;
  return colourNames[colour - 1];
}

uint8_t markerColourNamed(const char *text, std::size_t length) {
  for (int32_t colour = 1; colour <= markerColourCount; ++colour)
    if (sameLetters(colourNames[colour - 1], text, length)) return static_cast<uint8_t>(colour);
  // An empty text also ends here, since no name has length 0.
  return noColour;
}

}  // namespace tallymarker
