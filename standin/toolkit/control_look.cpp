/*
 * Draws the shared parts of the controls from one-pixel fills and rich text. Frames fill their
 * whole area first and lay the edges over it, so the order of the fills decides who owns the
 * corners. popupFace puts a frame, clipped text, a divider and an arrow together.
 */
#include "control_look.h"

#include "font.h"
#include "rich_text.h"

namespace tallytoolkit {

void raisedFrame(Painter &painter, const Rect &area, Colour face) {
  if (area.empty()) return;
  painter.fill(area, face);
  painter.fill({area.x, area.y, area.width, 1}, look::light);
  painter.fill({area.x, area.y, 1, area.height}, look::light);
  // Drawn after the light edges, so the top-right and bottom-left corner pixels end up dark.
  painter.fill({area.x, area.bottom() - 1, area.width, 1}, look::dark);
  painter.fill({area.right() - 1, area.y, 1, area.height}, look::dark);
  painter.fill({area.x + 1, area.bottom() - 2, area.width - 2, 1}, look::shadow);
  painter.fill({area.right() - 2, area.y + 1, 1, area.height - 2}, look::shadow);
}

void sunkenFrame(Painter &painter, const Rect &area, Colour well) {
  if (area.empty()) return;
  painter.fill(area, well);
  painter.fill({area.x, area.y, area.width, 1}, look::shadow);
  painter.fill({area.x, area.y, 1, area.height}, look::shadow);
  painter.fill({area.x + 1, area.y + 1, area.width - 2, 1}, look::dark);
  painter.fill({area.x + 1, area.y + 1, 1, area.height - 2}, look::dark);
  painter.fill({area.x, area.bottom() - 1, area.width, 1}, look::light);
  painter.fill({area.right() - 1, area.y, 1, area.height}, look::light);
}

// Four rows of 7, 5, 3 and 1 pixels; either direction covers centreY - 2 to centreY + 1, so
// flipping the arrow does not shift it.
void arrow(Painter &painter, int centreX, int centreY, bool down, Colour colour) {
  for (int row = 0; row < 4; ++row) {
    const int y = down ? centreY - 2 + row : centreY + 1 - row;
    painter.fill({centreX - 3 + row, y, 7 - 2 * row, 1}, colour);
  }
}

int textTop(const Rect &area) {
  // The glyphs' ink fills the upper 12 rows of a line: one row down centres it.
  return area.y + (area.height - lineHeight) / 2 + 1;
}

void drawControlText(Painter &painter, std::string_view text, int x, int top, Colour colour,
                     bool ghosted) {
  if (ghosted) {
    // The emboss goes first, one pixel down and right, so that the grey text lies on top of it.
    drawRichText(painter, text, x + 1, top + 1, look::ghostEmboss);
    drawRichText(painter, text, x, top, look::ghostText);
    return;
  }
  drawRichText(painter, text, x, top, colour);
}

}  // namespace tallytoolkit

namespace tallytoolkit {

void popupFace(Painter &painter, const Rect &area, std::string_view text, bool ghosted) {
  raisedFrame(painter, area, look::buttonFace);
  const int arrowX = area.right() - 7;
  {
    // The clip ends 13 pixels before the right edge, just where the divider starts: in a width of
    // 88, text may reach offset 74 and the divider takes 75 and 76. The block closes the clip
    // before the divider and arrow are drawn outside it.
    ClipScope clip(painter, {area.x + 2, area.y, area.width - 15, area.height});
    drawControlText(painter, text, area.x + 4, textTop(area), look::text, ghosted);
  }
  if (area.width > 16) {
    painter.fill({arrowX - 6, area.y + 3, 1, area.height - 6}, look::shadow);
    painter.fill({arrowX - 5, area.y + 3, 1, area.height - 6}, look::light);
  }
  arrow(painter, arrowX, area.y + area.height / 2, true, ghosted ? look::ghostText : look::text);
}

}  // namespace tallytoolkit
