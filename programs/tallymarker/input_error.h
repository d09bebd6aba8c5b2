// A fault in a file the program reads: the line (from 1; 0 for the file as
// a whole) and what is wrong there.
#pragma once

#include <stdexcept>
#include <string>

namespace interchange {

struct InputError : std::runtime_error {
  InputError(int where, const std::string &reason) : std::runtime_error(reason), line(where) {}
  int line;
};

}  // namespace interchange
