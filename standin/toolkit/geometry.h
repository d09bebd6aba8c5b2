// Rectangles in panel or screen pixels.
#pragma once

#include <algorithm>

namespace tallytoolkit {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  // The right and bottom edges are outside: x 0 with width 10 holds 0 to 9, so adjoining
  // rectangles share no pixel.
  bool contains(int px, int py) const {
    return px >= x && py >= y && px < right() && py < bottom();
  }
  Rect inset(int d) const { return {x + d, y + d, width - 2 * d, height - 2 * d}; }
  Rect intersect(const Rect &other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int r = std::min(right(), other.right());
    const int b = std::min(bottom(), other.bottom());
    // Rectangles that do not meet give size 0, not a negative one: spans 0-10 and 20-30 give left
    // 20, right 10, width 0.
    return {left, top, std::max(0, r - left), std::max(0, b - top)};
  }
};

}  // namespace tallytoolkit
