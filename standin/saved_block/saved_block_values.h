// The numbers of the saved block, read as the module reads them.
#pragma once

#include <cstdint>
#include <string_view>

namespace tallysaved {

// Leading blanks, an optional sign, then decimal digits up to the first
// other character; no digits give 0.  Values beyond 32 bits are held at the
// nearest 32-bit value.
int32_t readInteger(std::string_view text);
// Leading blanks, an optional sign, digits, fraction and exponent (or inf
// and nan) up to the first other character; no number gives 0.
double readNumber(std::string_view text);

}  // namespace tallysaved
