// Drawing helpers for the window's own parts (timeline, command line, log,
// dialogs), in the toolkit's look.
#pragma once

#include <string>
#include <string_view>

#include "geometry.h"
#include "painter.h"
#include "palette.h"

namespace layouthost {

// The colours of the window's own texts, each at least 4.5:1 against the
// face, the fields and the troughs it is drawn on.
constexpr tallytoolkit::Colour dimText = tallytoolkit::rgb(60, 60, 60);
constexpr tallytoolkit::Colour placeholderText = tallytoolkit::rgb(88, 88, 88);  // on fields
constexpr tallytoolkit::Colour previewText = tallytoolkit::rgb(20, 60, 110);
constexpr tallytoolkit::Colour renderText = tallytoolkit::rgb(100, 48, 0);

// A one-pixel frame: `topLeft` on the top and left edges, `bottomRight` on
// the others.
void drawBevel(tallytoolkit::Painter &painter, const tallytoolkit::Rect &box,
               tallytoolkit::Colour topLeft, tallytoolkit::Colour bottomRight);
// One line of text centred in the box.
void drawCentredText(tallytoolkit::Painter &painter, std::string_view text,
                     const tallytoolkit::Rect &box, tallytoolkit::Colour colour);
// A frame (or a frame rate) in the shortest text that reads back exactly,
// never with an exponent: 12, 12.5, 1234567, 100000.5.
std::string frameText(double value);
// A number to six significant digits, as "%g" writes it: 0.416667.
std::string roundedText(double value);

}  // namespace layouthost
