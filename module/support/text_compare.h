// Comparing texts as the user sees them: letter case does not count.
#pragma once

namespace tallymarker {

bool equalsIgnoringCase(const char *a, const char *b);

}  // namespace tallymarker
