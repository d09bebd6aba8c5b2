/*
 * Checks a drawn canvas against a stored PNG, pixel for pixel, and on failure leaves pictures that
 * show what changed. compareWithReference runs the whole check: it handles the update request
 * first, then an unreadable reference, then counts the differences, and builds the difference
 * picture only if there are some. Trouble with reading or writing files ends up as text in the
 * result's message.
 */
#include "picture_compare.h"

#include <cstdlib>
#include <filesystem>

#include "palette.h"
#include "png_file.h"

namespace tallytoolkit {

namespace {

// A place beyond the right or bottom edge reads as 0, which is fully transparent, so it differs
// from the opaque pixels of a larger picture. Negative positions are not tested; callers count up
// from 0.
uint32_t pixelAt(const Canvas &canvas, int x, int y) {
  if (x >= canvas.width || y >= canvas.height) return 0;
  return canvas
      .pixels[static_cast<size_t>(y) * static_cast<size_t>(canvas.width) + static_cast<size_t>(x)];
}

// Squeezes each channel into the range 170 to 255, so that red stands out against it: 0 becomes
// 170, and 255 becomes 85 + 170 = 255. The result is opaque whatever alpha came in.
Colour faded(uint32_t colour) {
  const auto channel = [colour](int shift) {
    return static_cast<int>(((colour >> shift) & 0xFF) / 3 + 170);
  };
  return rgb(channel(16), channel(8), channel(0));
}

bool updating() {
  const char *value = std::getenv("TALLYMARKER_UPDATE_GOLDEN");
  return value && *value;
}

// Only the last extension is dropped: "shots/menu.open.png" gives "menu.open".
std::string stem(const std::string &path) {
  return std::filesystem::path(path).stem().string();
}

// Gives back the path written or, if that failed, the error text, so the caller can put either
// straight into its message.
std::string writeBeside(const Canvas &picture, const std::string &outputDir,
                        const std::string &name) {
  // A folder that cannot be made is not reported here, because the write that follows fails and
  // gives the reason.
  std::error_code ignored;
  std::filesystem::create_directories(outputDir, ignored);
  const std::string path = (std::filesystem::path(outputDir) / name).string();
  std::string error;
  return writePngFile(picture, path, error) ? path : error;
}

}  // namespace

// When the sizes differ the answer is the area that covers both, even where the pixels agree:
// 10x20 against 20x10 gives 20 * 20 = 400. With equal sizes, both pixel arrays must hold width
// times height entries, as one index runs through both.
long countDifferences(const Canvas &first, const Canvas &second) {
  const int width = std::max(first.width, second.width);
  const int height = std::max(first.height, second.height);
  if (first.width != second.width || first.height != second.height) {
    return static_cast<long>(width) * height;
  }
  long count = 0;
  for (size_t i = 0; i < first.pixels.size(); ++i) count += first.pixels[i] != second.pixels[i];
  return count;
}

Canvas differencePicture(const Canvas &actual, const Canvas &reference) {
  Canvas picture;
  picture.width = std::max(actual.width, reference.width);
  picture.height = std::max(actual.height, reference.height);
  picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t seen = pixelAt(actual, x, y);
      const bool same = seen == pixelAt(reference, x, y);
      picture.pixels[static_cast<size_t>(y * picture.width + x)] =
          same ? faded(seen) : rgb(255, 0, 0);
    }
  }
  return picture;
}

PictureMatch compareWithReference(const Canvas &actual, const std::string &referencePath,
                                  const std::string &outputDir) {
  const std::string name = stem(referencePath);
  // This comes before the reference is read, so a reference that does not exist yet can be created
  // this way.
  if (updating()) {
    std::string error;
    if (!writePngFile(actual, referencePath, error)) return {false, error};
    return {true, "updated " + referencePath};
  }
  Canvas reference;
  std::string error;
  // A damaged reference is treated like a missing one; the reader's error text tells them apart.
  if (!readPngFile(referencePath, reference, error)) {
    const std::string written = writeBeside(actual, outputDir, name + ".actual.png");
    return {false, "no reference picture (" + error + "); the actual picture is " + written};
  }
  const long differences = countDifferences(actual, reference);
  if (differences == 0) return {true, {}};
  const std::string actualPath = writeBeside(actual, outputDir, name + ".actual.png");
  const std::string diffPath =
      writeBeside(differencePicture(actual, reference), outputDir, name + ".diff.png");
  return {false, std::to_string(differences) + " pixels differ from " + referencePath + " (" +
                     std::to_string(actual.width) + "x" + std::to_string(actual.height) +
                     " against " + std::to_string(reference.width) + "x" +
                     std::to_string(reference.height) + "); see " + actualPath + " and " +
                     diffPath};
}

}  // namespace tallytoolkit
