// tallymarker on Windows.  Windows hands a console program its arguments as
// UTF-16; they go on as UTF-8, the form of every text and path in the
// program.  Standard output and error are binary, so a scene written there
// keeps its line ends as it has them (CRLF or LF), and a console window
// shows UTF-8 while the program runs.
#pragma once

#include <string>
#include <vector>

namespace interchange {

class Utf8Arguments {
 public:
  Utf8Arguments(int count, wchar_t **arguments);
  int count() const { return static_cast<int>(pointers_.size()); }
  char **values() { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char *> pointers_;
};

// Binary standard streams, and UTF-8 for the console until the program ends.
void prepareWindowsConsole();

}  // namespace interchange
