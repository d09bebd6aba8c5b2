/*
 * Builds the logo as an image record over the built-in pixel chunks and paints such images on a
 * panel one pixel at a time. drawImage checks the format, then walks the rows from the top while a
 * ChunkReader supplies bytes and readPixel turns them into colours. The stream has no row padding,
 * so the chunks together must hold width times height pixels.
 */
#include "about/raster_image.h"

#include "about/logo_data.h"
#include "markers/allocation.h"

namespace tallymarker {

namespace {

// Reads an image's pixel stream byte by byte across its chunks.
struct ChunkReader {
  const RasterImage &image;
  int32_t chunk = 0;
  int32_t offset = 0;

  // Moves on to the next chunk as soon as the current one is used up: with a chunk size of 4, the
  // fourth call returns offset 3 and leaves the reader at offset 0 of the next chunk.
  uint8_t next() {
    const uint8_t byte = image.chunks[chunk][offset];
    if (++offset == image.chunkSize) {
      offset = 0;
      ++chunk;
    }
    return byte;
  }
};

// When drawn is false the panel keeps what it already shows at that place.
struct Pixel {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  bool drawn;
};

// Palette entries are three bytes each: red, green, blue.
Pixel readPalettePixel(ChunkReader &reader, const uint8_t *palette) {
  // Entry 5 starts at byte 15. A stream that uses entry 255 needs a palette of 768 bytes.
  const int32_t entry = reader.next() * 3;
  return {palette[entry], palette[entry + 1], palette[entry + 2], true};
}

// Takes 1, 1, 3 or 4 bytes from the stream for formats 0 to 3, so the format decides how far each
// pixel advances the reader.
Pixel readPixel(ChunkReader &reader, int32_t format, const uint8_t *palette) {
  switch (format) {
    case 0:
      return readPalettePixel(reader, palette);
    case 1: {
      const uint8_t grey = reader.next();
      return {grey, grey, grey, true};
    }
    case 2: {
      const uint8_t red = reader.next();
      const uint8_t green = reader.next();
      // Values in a braced list are evaluated from left to right, so blue is read after the other
      // two.
      return {red, green, reader.next(), true};
    }
    case 3: {
      const uint8_t red = reader.next();
      const uint8_t green = reader.next();
      const uint8_t blue = reader.next();
      // The fourth byte is a mask, not a blend: zero skips the pixel and other values draw it in
      // full.
      return {red, green, blue, reader.next() != 0};
    }
    default:
      return {0, 0, 0, false};
  }
}

bool isDrawableFormat(const RasterImage &image) {
  if (image.pixelFormat == 0) return image.palette != nullptr;
  return image.pixelFormat >= 1 && image.pixelFormat <= 3;
}

}  // namespace

RasterImage *createLogoImage() {
  RasterImage *image = allocateRecord<RasterImage>();
  if (!image) return nullptr;
  // The table holds pointers only; the pixel bytes stay in logoChunks.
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

// Accepts null. The chunk table goes first because it is reached through the image; the pixel data
// and the palette are left alone.
void freeImage(RasterImage *image) {
  if (!image) return;
  freeMemory(image->chunks);
  freeMemory(image);
}

void drawImage(const RasterImage &image, PanelId panel, const DrawTable &table, int32_t x,
               int32_t y) {
  // With a chunk size of zero or less the reader's offset would never meet the end of a chunk and
  // would run on past it.
  if (!isDrawableFormat(image) || image.chunkSize <= 0) return;
  ChunkReader reader{image};
  for (int32_t row = 0; row < image.height; ++row) {
    for (int32_t column = 0; column < image.width; ++column) {
      const Pixel pixel = readPixel(reader, image.pixelFormat, image.palette);
      // The pixel's bytes have been consumed by now, so skipping it keeps the stream in step.
      if (pixel.drawn)
        table.putPixelRGB(panel, pixel.red, pixel.green, pixel.blue, x + column, y + row);
    }
  }
}

}  // namespace tallymarker
