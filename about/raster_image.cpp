#include "about/raster_image.h"

namespace tallymarker {

RasterImage *createLogoImage() {
  return nullptr;
}

void freeImage(RasterImage *image) {
  delete image;
}

void drawImage(const RasterImage &, PanelId, const DrawTable &, int32_t, int32_t) {}

}  // namespace tallymarker
