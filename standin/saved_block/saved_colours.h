// The marker colours of the saved block, numbered as the module numbers
// them: 0 for none, then these 16 in order.
#pragma once

#include <array>
#include <string_view>

namespace tallysaved {

inline constexpr std::array<std::string_view, 16> colourNames = {
    "Blue", "Cyan",     "Green", "Yellow", "Red",   "Pink", "Purple", "Fuchsia",
    "Rose", "Lavender", "Sky",   "Mint",   "Lemon", "Sand", "Cocoa",  "Cream"};

// The colour named by the text's first word in any case of its letters, or 0.
int colourNamed(std::string_view text);
// The name of colour 1 to 16; empty for none or any other number.
std::string_view colourName(int colour);

}  // namespace tallysaved
