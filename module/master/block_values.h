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

}  // namespace tallymarker
