// The logo's pixels: 100 x 200 RGB, row by row from the top, cut into eight
// constant blocks (seven of 8192 bytes and a last one of 2656).  The blocks
// are written by tools/logo/make_logo.py.
#pragma once

#include <cstdint>

namespace tallymarker {

inline constexpr int32_t logoWidth = 100;
inline constexpr int32_t logoHeight = 200;
inline constexpr int32_t logoChunkSize = 8192;
inline constexpr int32_t logoChunkCount = 8;
inline constexpr int32_t logoLastChunkSize = logoWidth * logoHeight * 3 - 7 * logoChunkSize;

extern const uint8_t *const logoChunks[logoChunkCount];

}  // namespace tallymarker
