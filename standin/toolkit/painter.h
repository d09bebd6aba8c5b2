// Drawing into a canvas, clipped to a rectangle within it.
#pragma once

#include "geometry.h"
#include "palette.h"
#include "toolkit.h"

namespace tallytoolkit {

// Resizes the canvas and fills all of it with one colour.
void resetCanvas(Canvas &canvas, int width, int height, Colour colour);

class Painter {
 public:
  explicit Painter(Canvas &canvas);

  Canvas &canvas() { return canvas_; }
  Rect clip() const { return clip_; }
  // The new clip is the part of `area` inside the canvas.
  void setClip(const Rect &area);

  void pixel(int x, int y, Colour colour);
  // Mixes the colour in by coverage 0 (nothing) to 255 (all).
  void blend(int x, int y, Colour colour, int coverage);
  void fill(const Rect &area, Colour colour);
  // Both end points included.
  void line(int x1, int y1, int x2, int y2, Colour colour);

 private:
  Canvas &canvas_;
  Rect clip_;
};

// Restores the painter's clip when it goes out of scope.
class ClipScope {
 public:
  ClipScope(Painter &painter, const Rect &area);
  ~ClipScope();
  ClipScope(const ClipScope &) = delete;
  ClipScope &operator=(const ClipScope &) = delete;

 private:
  Painter &painter_;
  Rect saved_;
};

}  // namespace tallytoolkit
