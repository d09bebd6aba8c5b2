// Cutting texts to a byte limit without splitting a UTF-8 character.
#pragma once

#include <cstddef>

namespace tallymarker {

// The length of the longest start of text[0, length) that does not end
// inside a UTF-8 character: a character whose bytes would run past `length`
// is left out whole.  Bytes that are not UTF-8 are kept as they are.
std::size_t wholeCharacterLength(const char *text, std::size_t length);

}  // namespace tallymarker
