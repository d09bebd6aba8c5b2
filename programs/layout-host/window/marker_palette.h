// The colours of the markers' ticks and bars under the slider.  The 16
// marker colours, in the saved block's numbering (1 Blue to 16 Cream), are
// kept dark enough for 3:1 contrast against the strip's grey, so that even
// Lemon and Cream stay visible there.
#pragma once

#include <array>

#include "palette.h"

namespace layouthost {

inline constexpr tallytoolkit::Colour plainTick = tallytoolkit::rgb(20, 60, 130);

inline constexpr std::array<tallytoolkit::Colour, 16> markerPalette = {
    tallytoolkit::rgb(30, 70, 200),   // Blue
    tallytoolkit::rgb(0, 92, 112),    // Cyan
    tallytoolkit::rgb(20, 98, 28),    // Green
    tallytoolkit::rgb(104, 80, 0),    // Yellow
    tallytoolkit::rgb(170, 20, 20),   // Red
    tallytoolkit::rgb(160, 36, 104),  // Pink
    tallytoolkit::rgb(110, 40, 170),  // Purple
    tallytoolkit::rgb(150, 0, 150),   // Fuchsia
    tallytoolkit::rgb(152, 46, 66),   // Rose
    tallytoolkit::rgb(94, 74, 152),   // Lavender
    tallytoolkit::rgb(26, 90, 138),   // Sky
    tallytoolkit::rgb(0, 98, 72),     // Mint
    tallytoolkit::rgb(84, 88, 0),     // Lemon
    tallytoolkit::rgb(112, 80, 36),   // Sand
    tallytoolkit::rgb(100, 60, 35),   // Cocoa
    tallytoolkit::rgb(98, 86, 58),    // Cream
};

// The palette's colour for 1 to 16; `otherwise` for none or any other number.
constexpr tallytoolkit::Colour markerColour(int colour, tallytoolkit::Colour otherwise) {
  return colour >= 1 && colour <= 16 ? markerPalette[static_cast<size_t>(colour - 1)] : otherwise;
}

}  // namespace layouthost
