/*
 * Converts marker details between their stored values and the text that files and error messages
 * use. Colour 0, length 0 and an empty note each mean none.
 */
#include "detail_fields.h"

#include <algorithm>
#include <cmath>

#include "saved_colours.h"

namespace interchange {

bool anyDetails(const std::vector<const Group *> &groups) {
  return std::any_of(groups.begin(), groups.end(), [](const Group *group) {
    return std::any_of(group->markers.begin(), group->markers.end(), [](const Marker &marker) {
      return marker.colour != 0 || marker.length != 0 || !marker.note.empty();
    });
  });
}

std::optional<int> colourOfText(std::string_view text) {
  if (text.empty()) return 0;
  const int colour = tallysaved::colourNamed(text);
  // Since 0 is kept for empty text, an unmatched name must return no value; so must a match whose
  // name differs in length from the text.
  if (colour == 0 || tallysaved::colourName(colour).size() != text.size()) return {};
  return colour;
}

std::string colourText(int colour) {
  return std::string(tallysaved::colourName(colour));
}

std::string colourChoices() {
  const auto &names = tallysaved::colourNames;
  std::string text(names.front());
  // Stops before the last name, which follows "or": A, B, C becomes "A, B or C".
  for (std::size_t index = 1; index + 1 < names.size(); ++index)
    text += ", " + std::string(names[index]);
  return text + " or " + std::string(names.back());
}

bool isLength(double seconds) {
  return std::isfinite(seconds) && seconds >= 0;
}

}  // namespace interchange
