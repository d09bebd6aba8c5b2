#include "marker_colours.h"

#include <strings.h>

#include <iterator>

namespace interchange {

namespace {

// Ours, the nearest locator / OpenTimelineIO word, the nearest marker-list name.
struct Colour {
  const char *ours;
  const char *word;
  const char *resolve;
};

constexpr Colour colours[] = {
    {"red", "RED", "Red"},
    {"pink", "PINK", "Pink"},
    {"orange", "ORANGE", "Sand"},
    {"yellow", "YELLOW", "Yellow"},
    {"green", "GREEN", "Green"},
    {"cyan", "CYAN", "Cyan"},
    {"blue", "BLUE", "Blue"},
    {"purple", "PURPLE", "Purple"},
    {"magenta", "MAGENTA", "Fuchsia"},
    {"black", "BLACK", "Cocoa"},
    {"white", "WHITE", "Cream"},
    {"fuchsia", "MAGENTA", "Fuchsia"},
    {"rose", "PINK", "Rose"},
    {"lavender", "PURPLE", "Lavender"},
    {"sky", "CYAN", "Sky"},
    {"mint", "GREEN", "Mint"},
    {"lemon", "YELLOW", "Lemon"},
    {"sand", "ORANGE", "Sand"},
    {"cocoa", "BLACK", "Cocoa"},
    {"cream", "WHITE", "Cream"},
};

const Colour *ours(const std::string &name) {
  for (const Colour &colour : colours)
    if (name == colour.ours) return &colour;
  return nullptr;
}

}  // namespace

std::string colourOfWord(std::string_view word) {
  const std::string text(word);
  for (const Colour &colour : colours)
    if (strcasecmp(text.c_str(), colour.word) == 0) return colour.ours;
  return {};
}

std::string colourOfResolveName(std::string_view name) {
  if (name.rfind("ResolveColor", 0) == 0) name.remove_prefix(std::size("ResolveColor") - 1);
  const std::string text(name);
  // Each marker-list name is also one of ours.
  for (const Colour &colour : colours)
    if (strcasecmp(text.c_str(), colour.ours) == 0) return colour.ours;
  return {};
}

std::string colourWord(const std::string &colour, const char *byDefault) {
  const Colour *found = ours(colour);
  return found ? found->word : byDefault;
}

std::string resolveColourName(const std::string &colour) {
  const Colour *found = ours(colour);
  return found ? found->resolve : "Blue";
}

}  // namespace interchange
