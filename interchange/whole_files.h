// Files read or written whole.
#pragma once

#include <string>

namespace interchange {

// The file's bytes; an InputError (line 0) when it cannot be read.
std::string readWholeFile(const std::string &path);
// Writes the bytes to a file beside the path, then renames it over the path,
// so that a failed write leaves the old file.  False when it fails.
bool writeWholeFile(const std::string &path, const std::string &bytes);

}  // namespace interchange
