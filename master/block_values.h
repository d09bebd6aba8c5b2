// Reading and writing the numbers of the scene block.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tallymarker {

// Leading blanks, an optional sign, then decimal digits up to the first
// other character; no digits give 0.  Values beyond 32 bits are held at the
// nearest 32-bit value.
int32_t readInteger(const char *text);
// Leading blanks, an optional sign, digits, fraction and exponent up to the
// first other character; no number gives 0.  Read the same way whatever the
// process's locale.
double readNumber(const char *text);

inline constexpr std::size_t timeTextSize = 32;
// The "%g" text of the time when it reads back to the same double;
// otherwise the fewest significant digits (up to 17) in the same style that
// do.  Returns the text's length; the text is terminated.
int formatTime(double time, char (&text)[timeTextSize]);

}  // namespace tallymarker
