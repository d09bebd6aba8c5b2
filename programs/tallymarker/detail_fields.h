// A marker's colour, length and note as csv and json hold them: a colour by
// its name, a length in seconds, each empty for none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marker_set.h"

namespace interchange {

// Whether any marker of the groups has a colour, a length or a note; files
// of markers without them are written as they were before markers had them.
bool anyDetails(const std::vector<const Group *> &groups);

// The colour a text names in any case of its letters, 0 for an empty text,
// none for any other text.
std::optional<int> colourOfText(std::string_view text);
// The colour's name, empty for none.
std::string colourText(int colour);
// The colour names as an error message lists them.
std::string colourChoices();

// Whether seconds can be a marker's length: finite and not below 0.
bool isLength(double seconds);

}  // namespace interchange
