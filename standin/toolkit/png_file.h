// Canvases to and from PNG files (8-bit RGBA).
#pragma once

#include <string>

#include "toolkit.h"

namespace tallytoolkit {

// How hard the writer works for a small file: pictures kept in the tree are
// packed tight; the window's pictures of itself, asked for after each step
// of a test, are written quickly.
enum class PngPacking { tight, quick };

// The PNG file's bytes; false, with the reason, for an empty canvas or a
// failure of the encoder.
bool encodePng(const Canvas &canvas, PngPacking packing, std::string &bytes, std::string &error);
bool writePngFile(const Canvas &canvas, const std::string &path, std::string &error,
                  PngPacking packing = PngPacking::tight);
bool readPngFile(const std::string &path, Canvas &canvas, std::string &error);

}  // namespace tallytoolkit
