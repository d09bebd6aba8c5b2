// The WCAG relative luminance and contrast ratio of opaque 0xAARRGGBB colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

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
