#include <windows.h>

#include "terminal.h"

namespace interchange {

namespace {

HANDLE standardError() { return GetStdHandle(STD_ERROR_HANDLE); }

}  // namespace

// A console, not a file or a pipe.
bool standardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(standardError(), &mode) != 0;
}

std::size_t standardErrorColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(standardError(), &info) == 0) return 0;
  return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
}

}  // namespace interchange
