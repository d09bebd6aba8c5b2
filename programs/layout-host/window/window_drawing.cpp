/*
 * Paints bevels and centred lines through the caller's painter, and writes doubles as text, either
 * exact or rounded.
 */
#include "window/window_drawing.h"

#include <charconv>
#include <cstdio>

#include "font.h"

namespace layouthost {

void drawBevel(tallytoolkit::Painter &painter, const tallytoolkit::Rect &box,
               tallytoolkit::Colour topLeft, tallytoolkit::Colour bottomRight) {
  const int right = box.right() - 1;
  const int bottom = box.bottom() - 1;
  painter.line(box.x, box.y, right, box.y, topLeft);
  painter.line(box.x, box.y, box.x, bottom, topLeft);
  painter.line(box.x, bottom, right, bottom, bottomRight);
  painter.line(right, box.y, right, bottom, bottomRight);
}

void drawCentredText(tallytoolkit::Painter &painter, std::string_view text,
                     const tallytoolkit::Rect &box, tallytoolkit::Colour colour) {
  auto &font = tallytoolkit::Font::shared();
  // Text wider than the box is not clipped here: 110 pixels in a box of 100 start 5 to the left of
  // it.
  const int x = box.x + (box.width - font.measure(text)) / 2;
  const int top = box.y + (box.height - tallytoolkit::lineHeight) / 2;
  font.draw(painter, text, x, top, colour);
}

std::string frameText(double value) {
  char text[400];  // the longest fixed text of a double
  // The longest results, from the tiniest doubles, stay under 340 characters, so no error is
  // checked. to_chars writes no terminator, hence the string made from two pointers.
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return {text, written.ptr};
}

std::string roundedText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace layouthost
