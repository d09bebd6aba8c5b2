// Times and frames written as texts: the times of the scene block and the
// frames of the "GoToFrame" texts built from a marker's time.  A text read
// back gives the same double.
#pragma once

#include <cstddef>

namespace tallymarker {

inline constexpr std::size_t timeTextSize = 32;
// The "%g" text of the value when it reads back to the same double;
// otherwise the fewest significant digits (up to 17) that do, in the same
// style.  Returns the text's length; the text is terminated.
int formatTime(double value, char (&text)[timeTextSize]);

}  // namespace tallymarker
