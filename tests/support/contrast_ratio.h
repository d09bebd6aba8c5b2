// WCAG relative luminance and contrast ratio of opaque colours, and the
// strongest contrast a text reaches in a box of a picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "geometry.h"
#include "painter.h"

inline double luminance(uint32_t colour) {
  const auto channel = [&](int shift) {
    const double c = ((colour >> shift) & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

inline double contrast(uint32_t a, uint32_t b) {
  const double lighter = std::max(luminance(a), luminance(b));
  const double darker = std::min(luminance(a), luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

// Of any pixel in the box against the colour most of the box has.
inline double strongestContrast(const tallytoolkit::Canvas &canvas, const tallytoolkit::Rect &box) {
  std::map<uint32_t, int> counts;
  for (int y = box.y; y < box.bottom(); ++y)
    for (int x = box.x; x < box.right(); ++x)
      ++counts[canvas.pixels[static_cast<size_t>(y * canvas.width + x)]];
  const uint32_t background =
      std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
        return a.second < b.second;
      })->first;
  double strongest = 1;
  for (const auto &[colour, count] : counts)
    strongest = std::max(strongest, contrast(colour, background));
  return strongest;
}
