// A file naming the mouth shapes of a lip-sync tool's output: one shape a
// line, "SHAPE NAME" (the name may hold blanks); blank lines and lines
// beginning with # are skipped.
#pragma once

#include <map>
#include <string>

namespace interchange {

// A FileError names the file and the line at fault.
std::map<std::string, std::string> readShapeNames(const std::string &path);

}  // namespace interchange
