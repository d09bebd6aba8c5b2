/*
 * Turns the palette codes used by drawing calls into the fixed colours of `look`; a code added to
 * the header needs its own case here, or it draws in the text colour.
 */
#include "palette.h"

#include "panel_drawing.h"

namespace tallytoolkit {

Colour paletteColour(int32_t code) {
  switch (code) {
    case PALETTE_SHADOW:
      return look::shadow;
    case PALETTE_YELLOW:
      return look::yellow;
    case PALETTE_HIGHLIGHT:
      return look::light;
    case paletteFace:
      return look::face;
    case paletteWhite:
      return rgb(255, 255, 255);
    case paletteDark:
      return look::dark;
    case paletteGhost:
      return look::ghostText;
    case paletteSelection:
      return look::selection;
    default:
      return look::text;
  }
}

}  // namespace tallytoolkit
