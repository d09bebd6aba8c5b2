// The frame handed to the window: only the rows that differ from what the
// window's surface holds are copied and sent on, in bands of neighbouring
// rows, so that a frame step sends the strip and the log, not the desktop.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "toolkit.h"

namespace layouthost {

struct RowBand {
  int top = 0;
  int height = 0;
};

// The bands of the frame's rows that differ from the picture at `shown`
// (as wide and as high as the frame, rows `shownPitch` bytes apart).
std::vector<RowBand> changedRows(const tallytoolkit::Canvas &frame, const uint8_t *shown,
                                 int shownPitch);

// Shows the frame in the window: all of it when `whole` (the window's
// picture may be lost: it was covered, resized or shown anew) or the
// surface is not of the frame's format and size, else the changed rows.
void pushFrame(SDL_Window *window, const tallytoolkit::Canvas &frame, bool whole);

}  // namespace layouthost
