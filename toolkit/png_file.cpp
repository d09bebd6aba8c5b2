/*
 * Stores a canvas as a PNG and loads one back through libpng's simplified API, passing pixels as
 * tightly packed BGRA rows both ways. Failure returns false and sets error.
 */
#include "toolkit/png_file.h"

#include <png.h>

#include <cstring>

namespace tallytoolkit {

namespace {

// Canvas words are 0xAARRGGBB, which little-endian memory holds as B, G, R, A.
png_image blankImage() {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

bool writePngFile(const Canvas &canvas, const std::string &path, std::string &error) {
  // Signs are checked before the casts, which would turn a negative size into a huge one. A 3 by 2
  // canvas must hold exactly 6 pixels.
  if (canvas.width <= 0 || canvas.height <= 0 ||
      canvas.pixels.size() !=
          static_cast<size_t>(canvas.width) * static_cast<size_t>(canvas.height)) {
    error = "cannot write an empty picture to " + path;
    return false;
  }
  png_image image = blankImage();
  image.width = static_cast<png_uint_32>(canvas.width);
  image.height = static_cast<png_uint_32>(canvas.height);
  image.format = PNG_FORMAT_BGRA;
  if (!png_image_write_to_file(&image, path.c_str(), 0, canvas.pixels.data(), 0, nullptr)) {
    error = "cannot write " + path + ": " + image.message;
    return false;
  }
  return true;
}

bool readPngFile(const std::string &path, Canvas &canvas, std::string &error) {
  png_image image = blankImage();
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path + ": " + image.message;
    return false;
  }
  // Set only after the header is read, because that step stores the file's own format here.
  image.format = PNG_FORMAT_BGRA;
  // Decoding into a local canvas leaves the caller's picture untouched on failure.
  Canvas read;
  read.width = static_cast<int>(image.width);
  read.height = static_cast<int>(image.height);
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
