// Texts as controls and the drawing table show them: plain text, or an image
// text, the character 3 followed by "(i:NAME)" and optionally more text,
// which shows the named image first.  MIMG_CHECKMARK is a check mark; an
// unknown image shows nothing.
#pragma once

#include <string_view>

#include "painter.h"

namespace tallytoolkit {

int measureRichText(std::string_view text);
// Draws with the top of the 15-pixel line at `top`.
void drawRichText(Painter &painter, std::string_view text, int x, int top, Colour colour);
// A 12 by 11 pixel check mark with its top-left corner at (x, top + 2).
void drawCheckMark(Painter &painter, int x, int top, Colour colour);

}  // namespace tallytoolkit
