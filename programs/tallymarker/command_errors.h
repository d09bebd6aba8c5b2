// How a command stops: arguments that do not fit (exit status 2) or a file
// that cannot be read, parsed or written (exit status 1).  The message is
// one line; a file's names the file and, where it can, the line.
#pragma once

#include <stdexcept>
#include <string>

namespace interchange {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
  // "FILE: line N: REASON", or "FILE: REASON" for line 0.
  FileError(const std::string &file, int line, const std::string &reason);
};

}  // namespace interchange
