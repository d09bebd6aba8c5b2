// The longest texts of the scene block: the writer writes nothing longer and
// the reader reads every line up to this length whole.
#pragma once

#include <cstddef>

namespace tallymarker {

// A longer name is written cut to this many bytes, on a whole character.
inline constexpr std::size_t longestName = 64 * 1024;
// The longest name line the writer writes, with room for deeper indentation.
inline constexpr std::size_t longestBlockLine = longestName + 64;

}  // namespace tallymarker
