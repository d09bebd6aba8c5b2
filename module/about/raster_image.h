// A picture held as constant byte chunks, and its drawing pixel by pixel.
#pragma once

#include <cstdint>

#include "support/draw_table.h"

namespace tallymarker {

struct RasterImage {
  const uint8_t **chunks;
  const uint8_t *palette;
  int32_t chunkSize;
  int32_t chunkCount;
  int32_t reserved1;
  int32_t width;
  int32_t height;
  int32_t pixelFormat;  // 0 palette index, 1 grey, 2 RGB, 3 RGBA
  int32_t reserved2;
  int32_t bytesPerPixel;
  int32_t reserved3;
};

RasterImage *createLogoImage();
void freeImage(RasterImage *image);
void drawImage(const RasterImage &image, PanelId panel, const DrawTable &table, int32_t x,
               int32_t y);

}  // namespace tallymarker
