// Marker colours.  Ours are the lower-case names of the editors' marker
// colours taken together; each format's names map onto them, and ours
// onto the nearest colour a format has.
#pragma once

#include <string>
#include <string_view>

namespace interchange {

// Our colour for the colour word of a locator or an OpenTimelineIO marker
// (RED, MAGENTA, ... in any case), or empty when it names none.
std::string colourOfWord(std::string_view word);
// Our colour for a marker list's "ResolveColorBlue" (or plain "Blue"), or empty.
std::string colourOfResolveName(std::string_view name);

// The word of a locator or OpenTimelineIO marker for our colour; empty
// colour gives the default given.
std::string colourWord(const std::string &colour, const char *byDefault);
// The marker list's name for our colour ("Blue", also for none).
std::string resolveColourName(const std::string &colour);

}  // namespace interchange
