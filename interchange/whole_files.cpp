/*
 * Reads a file into memory in one pass, and replaces a file by way of a staged copy in the same
 * directory.
 */
#include "interchange/whole_files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "interchange/input_error.h"

namespace interchange {

std::string readWholeFile(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw InputError(0, "cannot be read");
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) throw InputError(0, "cannot be read");
  return bytes;
}

bool writeWholeFile(const std::string &path, const std::string &bytes) {
  // The process id keeps two processes from sharing a staged file: process 812 stages "a.txt" as
  // "a.txt.tallymarker-812".
  const std::string staged = path + ".tallymarker-" + std::to_string(getpid());
  std::ofstream file(staged, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write error shows in the stream state before the rename.
  file.close();
  if (file && std::rename(staged.c_str(), path.c_str()) == 0) return true;
  std::remove(staged.c_str());
  return false;
}

}  // namespace interchange
