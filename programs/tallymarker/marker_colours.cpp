#include "marker_colours.h"

#include <strings.h>

#include <iterator>

#include "saved_colours.h"

namespace interchange {

namespace {

// The nearest word to each of the block's colours, in the block's order.
constexpr const char *wordOf[] = {"BLUE",   "CYAN",    "GREEN", "YELLOW", "RED",  "PINK",
                                  "PURPLE", "MAGENTA", "PINK",  "PURPLE", "CYAN", "GREEN",
                                  "YELLOW", "ORANGE",  "BLACK", "WHITE"};

// The words naming a colour no block colour is named for.
constexpr std::pair<const char *, const char *> nearest[] = {
    {"ORANGE", "Sand"}, {"MAGENTA", "Fuchsia"}, {"BLACK", "Cocoa"}, {"WHITE", "Cream"}};

// The block's colour of that name in any case, or 0; the whole text must be the name.
int colourOfName(std::string_view name) {
  return name.find_first_of(" \t\r\n") == std::string_view::npos ? tallysaved::colourNamed(name)
                                                                 : 0;
}

}  // namespace

int colourOfWord(std::string_view word) {
  const std::string text(word);
  for (const auto &[other, ours] : nearest)
    if (strcasecmp(text.c_str(), other) == 0) return tallysaved::colourNamed(ours);
  return colourOfName(word);
}

int colourOfResolveName(std::string_view name) {
  if (name.rfind("ResolveColor", 0) == 0) name.remove_prefix(std::size("ResolveColor") - 1);
  return colourOfName(name);
}

std::string colourWord(int colour, const char *byDefault) {
  return colour >= 1 && colour <= static_cast<int>(std::size(wordOf)) ? wordOf[colour - 1]
                                                                      : byDefault;
}

std::string resolveColourName(int colour) {
  const std::string_view name = tallysaved::colourName(colour);
  return "ResolveColor" + std::string(name.empty() ? "Blue" : name);
}

}  // namespace interchange
