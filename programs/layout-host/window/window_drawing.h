// Drawing helpers for the window's own parts (timeline, command line, log,
// dialogs), in the toolkit's look.
#pragma once

#include <string>
#include <string_view>

#include "geometry.h"
#include "painter.h"
#include "palette.h"

namespace layouthost {

// A one-pixel frame: `topLeft` on the top and left edges, `bottomRight` on
// the others.
void drawBevel(tallytoolkit::Painter &painter, const tallytoolkit::Rect &box,
               tallytoolkit::Colour topLeft, tallytoolkit::Colour bottomRight);
// One line of text centred in the box.
void drawCentredText(tallytoolkit::Painter &painter, std::string_view text,
                     const tallytoolkit::Rect &box, tallytoolkit::Colour colour);
// A number as "%g" writes it: 12, 12.5.
std::string frameText(double value);

}  // namespace layouthost
