/*
 * Writes colours straight into a canvas's pixel array, with each write held inside one clip
 * rectangle. The clip is kept within the canvas, which is why the drawing methods index the array
 * with no further bounds test. Its limits come from the canvas's size at the time, so a painter
 * must be made after resetCanvas, not before. ClipScope narrows the clip for one block of drawing.
 */
#include "painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tallytoolkit {

void resetCanvas(Canvas &canvas, int width, int height, Colour colour) {
  canvas.width = std::max(0, width);
  canvas.height = std::max(0, height);
  canvas.pixels.assign(static_cast<size_t>(canvas.width) * static_cast<size_t>(canvas.height),
                       colour);
}

Painter::Painter(Canvas &canvas) : canvas_(canvas), clip_{0, 0, canvas.width, canvas.height} {}

void Painter::setClip(const Rect &area) {
  clip_ = area.intersect(Rect{0, 0, canvas_.width, canvas_.height});
}

void Painter::pixel(int x, int y, Colour colour) {
  if (!clip_.contains(x, y)) return;
  canvas_.pixels[static_cast<size_t>(y) * static_cast<size_t>(canvas_.width) +
                 static_cast<size_t>(x)] = colour;
}

void Painter::blend(int x, int y, Colour colour, int coverage) {
  // The clip test must come before the pixel reference below is formed, since that indexes the
  // array directly.
  if (coverage <= 0 || !clip_.contains(x, y)) return;
  if (coverage >= 255) {
    pixel(x, y, colour);
    return;
  }
  uint32_t &target = canvas_.pixels[static_cast<size_t>(y) * static_cast<size_t>(canvas_.width) +
                                    static_cast<size_t>(x)];
  // Adding 127 before dividing rounds to the nearest value: 200 over 0 at coverage 127 gives 25527
  // / 255 = 100, where plain division would give 99.
  const auto mix = [coverage](uint32_t under, uint32_t over) {
    return (over * static_cast<uint32_t>(coverage) + under * static_cast<uint32_t>(255 - coverage) +
            127) /
           255;
  };
  // The result is made opaque; the loop mixes only blue, green and red, at shifts 0, 8 and 16.
  uint32_t result = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    result |= mix((target >> shift) & 0xFF, (colour >> shift) & 0xFF) << shift;
  }
  target = result;
}

// The first row is filled pixel by pixel and copied to the others, which
// the C library copies many pixels at a time: a whole screen is filled on
// every frame.
void Painter::fill(const Rect &area, Colour colour) {
  const Rect visible = area.intersect(clip_);
  if (visible.empty()) return;
  const auto rowAt = [&](int y) {
    return &canvas_.pixels[static_cast<size_t>(y) * static_cast<size_t>(canvas_.width) +
                           static_cast<size_t>(visible.x)];
  };
  uint32_t *first = rowAt(visible.y);
  std::fill_n(first, visible.width, colour);
  for (int y = visible.y + 1; y < visible.bottom(); ++y)
    std::memcpy(rowAt(y), first, static_cast<size_t>(visible.width) * sizeof(uint32_t));
}

// Bresenham's method: `error` decides at each pixel whether to step in x, in y or in both. From
// (0,0) to (3,1), dx is 3, dy is -1 and error starts at 2, which draws (0,0), (1,0), (2,1) and
// (3,1). Pixels outside the clip are skipped one by one, so a long line costs its full length.
void Painter::line(int x1, int y1, int x2, int y2, Colour colour) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    pixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x1 += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y1 += stepY;
    }
  }
}

ClipScope::ClipScope(Painter &painter, const Rect &area)
    : painter_(painter), saved_(painter.clip()) {
  // Intersecting with the saved clip means a nested scope can narrow the drawing area but not
  // widen it.
  painter_.setClip(area.intersect(saved_));
}

ClipScope::~ClipScope() {
  painter_.setClip(saved_);
}

}  // namespace tallytoolkit
