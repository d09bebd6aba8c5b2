// Reading the numbers of the scene block.
#pragma once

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
// The same, for a text whose end is at or before `last`: a number never
// reads past the text's terminating null, so a line read into a buffer is
// bounded by the buffer's end and need not be measured.
double readNumber(const char *text, const char *last);

}  // namespace tallymarker
