// Marker colours as the block numbers them (saved_colours.h: 0 for none,
// then Blue, Cyan, ... Cream), and the colour words of locators and
// OpenTimelineIO (RED, MAGENTA, ...): a word names the nearest of ours,
// and ours the nearest word.
#pragma once

#include <string>
#include <string_view>

namespace interchange {

// The colour a locator's or OpenTimelineIO marker's word names, in any
// case; 0 when it names none.
int colourOfWord(std::string_view word);
// The colour of a marker list's "ResolveColorBlue" (or plain "Blue"), or 0.
int colourOfResolveName(std::string_view name);

// The word for the colour; the default given for none.
std::string colourWord(int colour, const char *byDefault);
// The marker list's name for the colour ("Blue", also for none).
std::string resolveColourName(int colour);

}  // namespace interchange
