// A date as the About text shows it: "Dec 22 2026", "Nov  5 2023".
#pragma once

#include <cstddef>
#include <cstdint>

namespace tallymarker {

// The month's English abbreviation, the day right-aligned in two places and
// the year; month is 1 to 12.  The text is cut to the buffer.
void formatDate(char *buffer, std::size_t size, int32_t year, int32_t month, int32_t day);

}  // namespace tallymarker
