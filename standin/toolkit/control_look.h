// The look shared by the control kinds: bevelled frames, arrows and texts
// that grey out when ghosted.
#pragma once

#include <string_view>

#include "geometry.h"
#include "painter.h"

namespace tallytoolkit {

// Light top-left, dark bottom-right edges around a filled face.
void raisedFrame(Painter &painter, const Rect &area, Colour face);
// Dark top-left, light bottom-right edges around a filled well.
void sunkenFrame(Painter &painter, const Rect &area, Colour well);
// A small filled triangle pointing down (or up), centred on the point.
void arrow(Painter &painter, int centreX, int centreY, bool down, Colour colour);
// The top of a 15-pixel text line centred in the area.
int textTop(const Rect &area);
// Text, or embossed grey text when ghosted.
void drawControlText(Painter &painter, std::string_view text, int x, int top, Colour colour,
                     bool ghosted);

}  // namespace tallytoolkit

namespace tallytoolkit {

// A popup button showing `text` with a down arrow at its right.
void popupFace(Painter &painter, const Rect &area, std::string_view text, bool ghosted);

}  // namespace tallytoolkit
