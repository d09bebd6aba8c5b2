// A notice to the user through the host's message service.
#pragma once

#include "module_header.h"

namespace tallymarker {

// Shows the text and its second line (none for null); nothing when the host
// offers no message service.
void showHostNotice(GlobalLookup lookup, const char *text, const char *note);

}  // namespace tallymarker
