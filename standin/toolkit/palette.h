// The toolkit's fixed colours: the look of panels and controls, and the
// palette codes that the drawing table's strokeLine and writeText take.
#pragma once

#include <cstdint>

namespace tallytoolkit {

using Colour = uint32_t;  // 0xAARRGGBB

constexpr Colour rgb(int red, int green, int blue) {
  return 0xFF000000u | (static_cast<uint32_t>(red & 0xFF) << 16) |
         (static_cast<uint32_t>(green & 0xFF) << 8) | static_cast<uint32_t>(blue & 0xFF);
}

namespace look {
constexpr Colour face = rgb(172, 172, 172);  // panel background
constexpr Colour buttonFace = rgb(186, 186, 186);
constexpr Colour buttonOn = rgb(88, 96, 116);  // 6:1 to the white label
constexpr Colour light = rgb(228, 228, 228);
constexpr Colour shadow = rgb(108, 108, 108);
constexpr Colour dark = rgb(56, 56, 56);
constexpr Colour text = rgb(0, 0, 0);
constexpr Colour ghostText = rgb(122, 122, 122);
constexpr Colour ghostEmboss = rgb(206, 206, 206);
constexpr Colour field = rgb(222, 222, 222);
constexpr Colour activeField = rgb(250, 250, 250);
constexpr Colour ghostField = rgb(180, 180, 180);
constexpr Colour selection = rgb(58, 92, 156);
constexpr Colour selectionText = rgb(255, 255, 255);
constexpr Colour ghostSelection = rgb(148, 148, 148);
constexpr Colour header = rgb(190, 190, 190);
constexpr Colour trough = rgb(152, 152, 152);
constexpr Colour menu = rgb(214, 214, 214);
constexpr Colour yellow = rgb(88, 56, 0);  // a deep gold, 4.7:1 on the face
constexpr Colour titleBar = rgb(52, 74, 122);
constexpr Colour titleBarEnd = rgb(92, 120, 176);
constexpr Colour titleText = rgb(255, 255, 255);
constexpr Colour desktop = rgb(64, 72, 84);
}  // namespace look

// Palette codes beyond the four the interface names.
constexpr int32_t paletteFace = 0x1028;
constexpr int32_t paletteWhite = 0x1029;
constexpr int32_t paletteDark = 0x102A;
constexpr int32_t paletteGhost = 0x102D;
constexpr int32_t paletteSelection = 0x102F;

// The colour of a palette code; an unknown code draws black.
Colour paletteColour(int32_t code);

}  // namespace tallytoolkit
