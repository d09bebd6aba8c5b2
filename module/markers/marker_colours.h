// The marker colours: none, or one of the 16 colours of editors' marker
// lists, numbered 1 to 16 in this order: Blue, Cyan, Green, Yellow, Red,
// Pink, Purple, Fuchsia, Rose, Lavender, Sky, Mint, Lemon, Sand, Cocoa,
// Cream.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tallymarker {

inline constexpr uint8_t noColour = 0;
inline constexpr int32_t markerColourCount = 16;

// The colour's name, or null for none and for a number outside 1 to 16.
const char *markerColourName(int32_t colour);
// The colour whose name is the text's first `length` bytes, in any case of
// its letters; none for any other text.
uint8_t markerColourNamed(const char *text, std::size_t length);

}  // namespace tallymarker
