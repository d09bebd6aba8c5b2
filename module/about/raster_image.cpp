/*
 * Builds the logo's image record over constant byte blocks and draws images of four pixel formats
 * through the host's pixel call. drawImage checks the record, then picks the drawPixels instance
 * for its format, so the format is settled at compile time inside the pixel loop. A ChunkReader
 * keeps the position in the stream; drawPixels advances its offset itself for runs inside one
 * chunk and leaves every move to the next chunk to next().
 */
#include "about/raster_image.h"

#include <algorithm>

#include "about/logo_data.h"
#include "support/allocation.h"

namespace tallymarker {

namespace {

// Reads an image's pixel stream byte by byte across its chunks.
struct ChunkReader {
  const RasterImage &image;
  int32_t chunk = 0;
  int32_t offset = 0;

  uint8_t next() {
    const uint8_t byte = image.chunks[chunk][offset];
    // The offset wraps as soon as the chunk is used up, so between calls it always stays below
    // chunkSize.
    if (++offset == image.chunkSize) {
      offset = 0;
      ++chunk;
    }
    return byte;
  }
};

struct Pixel {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  bool drawn;
};

constexpr int32_t bytesOfFormat(int32_t format) {
  return format == 2 ? 3 : format == 3 ? 4 : 1;
}

// Palette entries are three bytes each: red, green, blue.
template <int32_t Format>
Pixel pixelOf(const uint8_t *bytes, const uint8_t *palette) {
  if constexpr (Format == 0) {
    const uint8_t *entry = palette + bytes[0] * 3;
    return {entry[0], entry[1], entry[2], true};
  } else if constexpr (Format == 1) {
    return {bytes[0], bytes[0], bytes[0], true};
  } else if constexpr (Format == 2) {
    return {bytes[0], bytes[1], bytes[2], true};
  } else {
    // Alpha is only a switch: 0 leaves the pixel out, and any other value draws it at full
    // strength.
    return {bytes[0], bytes[1], bytes[2], bytes[3] != 0};
  }
}

template <int32_t Format>
Pixel readPixel(ChunkReader &reader, const uint8_t *palette) {
  uint8_t bytes[bytesOfFormat(Format)];
  for (uint8_t &byte : bytes) byte = reader.next();
  return pixelOf<Format>(bytes, palette);
}

// Pixels go row by row; those that lie wholly inside the current chunk are
// read straight from it, the one that straddles two chunks byte by byte.
template <int32_t Format>
void drawPixels(const RasterImage &image, PanelId panel, const DrawTable &table, int32_t x,
                int32_t y) {
  constexpr int32_t size = bytesOfFormat(Format);
  // With a width of 0 no pixels would ever be left while row stayed below height, and the loop
  // would not end.
  if (image.width <= 0) return;
  ChunkReader reader{image};
  int32_t row = 0;
  int32_t column = 0;
  // The position advances for undrawn pixels too, so a transparent one still takes its place in
  // the row.
  auto draw = [&](const Pixel &pixel) {
    if (pixel.drawn)
      table.putPixelRGB(panel, pixel.red, pixel.green, pixel.blue, x + column, y + row);
    if (++column == image.width) {
      column = 0;
      ++row;
    }
  };
  while (row < image.height) {
    // Whole pixels before the chunk's last byte, and no more than are left.
    const int64_t left = static_cast<int64_t>(image.height - row) * image.width - column;
    // The - 1 keeps at least one byte of the chunk for the reader, whose next() is what steps to
    // the following chunk. With 8192-byte chunks and 3-byte pixels, a run from offset 0 holds 8191
    // / 3 = 2730 pixels and ends at 8190; the next pixel takes two bytes here and one from the
    // next chunk, where the following run starts at offset 1.
    const int64_t inChunk = (image.chunkSize - reader.offset - 1) / size;
    const int32_t count = static_cast<int32_t>(std::min(left, inChunk));
    const uint8_t *bytes = image.chunks[reader.chunk] + reader.offset;
    for (int32_t index = 0; index < count; ++index, bytes += size)
      draw(pixelOf<Format>(bytes, image.palette));
    reader.offset += count * size;
    // When count equals left the image is complete, and another read would go past its data.
    if (count < left) draw(readPixel<Format>(reader, image.palette));
  }
}

bool isDrawableFormat(const RasterImage &image) {
  if (image.pixelFormat == 0) return image.palette != nullptr;
  return image.pixelFormat >= 1 && image.pixelFormat <= 3;
}

}  // namespace

// Returns null if either allocation fails. The caller owns the result and releases it with
// freeImage.
RasterImage *createLogoImage() {
  RasterImage *image = allocateRecord<RasterImage>();
  if (!image) return nullptr;
  void *table = allocateMemory(sizeof(const uint8_t *) * logoChunkCount);
  if (!table) {
    freeMemory(image);
    return nullptr;
  }
  image->chunks = static_cast<const uint8_t **>(table);
  for (int32_t chunk = 0; chunk < logoChunkCount; ++chunk) image->chunks[chunk] = logoChunks[chunk];
  image->palette = nullptr;
  image->chunkSize = logoChunkSize;
  image->chunkCount = logoChunkCount;
  image->reserved1 = 1;
  image->width = logoWidth;
  image->height = logoHeight;
  image->pixelFormat = 2;
  image->reserved2 = 0;
  image->bytesPerPixel = 3;
  image->reserved3 = 1;
  return image;
}

void freeImage(RasterImage *image) {
  if (!image) return;
  // Only the pointer table and the record were allocated; the blocks it points to are constant
  // data and must not be freed.
  freeMemory(image->chunks);
  freeMemory(image);
}

void drawImage(const RasterImage &image, PanelId panel, const DrawTable &table, int32_t x,
               int32_t y) {
  if (!isDrawableFormat(image) || image.chunkSize <= 0) return;
  switch (image.pixelFormat) {
    case 0:
      return drawPixels<0>(image, panel, table, x, y);
    case 1:
      return drawPixels<1>(image, panel, table, x, y);
    case 2:
      return drawPixels<2>(image, panel, table, x, y);
    // Only format 3 arrives here, because isDrawableFormat has turned away all values outside 0 to
    // 3.
    default:
      return drawPixels<3>(image, panel, table, x, y);
  }
}

}  // namespace tallymarker
