// Canvases to and from PNG files (8-bit RGBA).
#pragma once

#include <string>

#include "toolkit.h"

namespace tallytoolkit {

bool writePngFile(const Canvas &canvas, const std::string &path, std::string &error);
bool readPngFile(const std::string &path, Canvas &canvas, std::string &error);

}  // namespace tallytoolkit
