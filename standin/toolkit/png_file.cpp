/*
 * Converts between canvases and PNG files with libpng's simplified interface, leaving file access
 * to the whole-file helpers. Writing encodes into a string and then stores it; reading loads all
 * the bytes and then decodes them. Each step that fails returns false with the reason in `error`.
 */
#include "png_file.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "whole_file.h"

namespace tallytoolkit {

namespace {

// Canvas words are 0xAARRGGBB, which little-endian memory holds as B, G, R, A.
png_image blankImage() {
  // libpng requires the structure to be zeroed and its version set before first use, for reading
  // and writing alike.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  return image;
}

// A pixel array that does not match the width and height counts as empty too, since libpng is
// given only a pointer and would read past the end of a shorter one.
bool isEmpty(const Canvas &canvas) {
  return canvas.width <= 0 || canvas.height <= 0 ||
         canvas.pixels.size() !=
             static_cast<size_t>(canvas.width) * static_cast<size_t>(canvas.height);
}

}  // namespace

bool encodePng(const Canvas &canvas, PngPacking packing, std::string &bytes, std::string &error) {
  if (isEmpty(canvas)) {
    error = "an empty picture";
    return false;
  }
  png_image image = blankImage();
  image.width = static_cast<png_uint_32>(canvas.width);
  image.height = static_cast<png_uint_32>(canvas.height);
  image.format = PNG_FORMAT_BGRA;
  if (packing == PngPacking::quick) image.flags |= PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = 0;
  // With no buffer this call only works out the size needed; the second call does the writing. The
  // stride of 0 tells libpng that rows follow each other without gaps, as they do in a canvas.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, canvas.pixels.data(), 0, nullptr)) {
    error = image.message;
    return false;
  }
  bytes.resize(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, canvas.pixels.data(), 0,
                                 nullptr)) {
    error = image.message;
    return false;
  }
  // The second call sets `size` to the bytes really written, so anything beyond them is cut off.
  bytes.resize(size);
  return true;
}

// Encoded in memory first: the file is written by the one writer of whole
// files, which refuses folders, devices and named pipes.
bool writePngFile(const Canvas &canvas, const std::string &path, std::string &error,
                  PngPacking packing) {
  // encodePng makes the same test, but the message given here names the file.
  if (isEmpty(canvas)) {
    error = "cannot write an empty picture to " + path;
    return false;
  }
  std::string bytes, reason;
  if (!encodePng(canvas, packing, bytes, reason)) {
    error = "cannot write " + path + ": " + reason;
    return false;
  }
  return tallyhost::writeWholeFile(path, "picture", bytes, error);
}

bool readPngFile(const std::string &path, Canvas &canvas, std::string &error) {
  std::string bytes;
  if (!tallyhost::readWholeFile(path, "picture", bytes, error)) return false;
  png_image image = blankImage();
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = "cannot read " + path + ": " + image.message;
    return false;
  }
  // Set between the two read calls, this makes libpng convert whatever the file holds, grey or
  // palette pictures included, to four bytes a pixel, which is one canvas word.
  image.format = PNG_FORMAT_BGRA;
  // Decoding goes into a separate canvas, so the caller's one is unchanged if the read fails.
  Canvas read;
  read.width = static_cast<int>(image.width);
  read.height = static_cast<int>(image.height);
  // The cast makes the product a size_t, as two 32-bit sides could overflow when multiplied.
  read.pixels.resize(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, read.pixels.data(), 0, nullptr)) {
    error = "cannot read " + path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  canvas = std::move(read);
  return true;
}

}  // namespace tallytoolkit
