/*
 * Brings a window's surface up to date with a finished frame. The surface itself serves as the
 * record of what was last shown: changedRows() compares the frame with it, and pushFrame() copies
 * the differing bands into it and sends those rectangles on. Where the two cannot be compared byte
 * for byte, pushWhole() lets SDL convert and copy everything.
 */
#include "window/frame_push.h"

#include <cstring>

namespace layouthost {

namespace {

// The frame's rows follow each other without gaps, unlike the surface's, which are a pitch apart.
const uint8_t *frameRow(const tallytoolkit::Canvas &frame, int y) {
  return reinterpret_cast<const uint8_t *>(
      frame.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(frame.width));
}

void pushWhole(SDL_Window *window, SDL_Surface *target, const tallytoolkit::Canvas &frame) {
  // The frame is opaque: taken as 0RGB it is copied as it is, not blended
  // pixel by pixel, and row by row where the window's surface is 0RGB too.
  SDL_Surface *source =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t *>(frame.pixels.data()), frame.width,
                                         frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGB888);
  // The source surface borrows the frame's pixels instead of copying them, so freeing it below
  // leaves the frame intact.
  if (source == nullptr) return;
  SDL_BlitSurface(source, nullptr, target, nullptr);
  SDL_UpdateWindowSurface(window);
  SDL_FreeSurface(source);
}

}  // namespace

std::vector<RowBand> changedRows(const tallytoolkit::Canvas &frame, const uint8_t *shown,
                                 int shownPitch) {
  std::vector<RowBand> bands;
  const size_t rowBytes = static_cast<size_t>(frame.width) * sizeof(uint32_t);
  for (int y = 0; y < frame.height; ++y) {
    const uint8_t *shownRow = shown + static_cast<ptrdiff_t>(y) * shownPitch;
    if (std::memcmp(frameRow(frame, y), shownRow, rowBytes) == 0) continue;
    // A row joins the last band when it directly follows it: changed rows 3, 4 and 7 give {3, 2}
    // and {7, 1}.
    if (!bands.empty() && bands.back().top + bands.back().height == y)
      ++bands.back().height;
    else
      bands.push_back({y, 1});
  }
  return bands;
}

void pushFrame(SDL_Window *window, const tallytoolkit::Canvas &frame, bool whole) {
  SDL_Surface *target = SDL_GetWindowSurface(window);
  if (target == nullptr) return;
  // Comparing and copying raw rows needs the same pixel layout and size on both sides, and pixels
  // that may be touched without locking the surface.
  if (whole || target->format->format != SDL_PIXELFORMAT_RGB888 || target->w != frame.width ||
      target->h != frame.height || SDL_MUSTLOCK(target)) {
    pushWhole(window, target, frame);
    return;
  }
  auto *shown = static_cast<uint8_t *>(target->pixels);
  const size_t rowBytes = static_cast<size_t>(frame.width) * sizeof(uint32_t);
  std::vector<SDL_Rect> rects;
  // The bands are complete before the first copy, so writing to the surface does not disturb the
  // comparison.
  for (const RowBand &band : changedRows(frame, shown, target->pitch)) {
    for (int y = band.top; y < band.top + band.height; ++y)
      std::memcpy(shown + static_cast<ptrdiff_t>(y) * target->pitch, frameRow(frame, y), rowBytes);
    rects.push_back({0, band.top, frame.width, band.height});
  }
  if (!rects.empty())
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace layouthost
