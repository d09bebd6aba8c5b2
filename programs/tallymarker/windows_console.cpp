#include "windows_console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "utf8_path.h"

namespace interchange {

namespace {

UINT consoleCodePage = 0;

void restoreConsoleCodePage() { SetConsoleOutputCP(consoleCodePage); }

}  // namespace

Utf8Arguments::Utf8Arguments(int count, wchar_t **arguments) {
  for (int index = 0; index < count; ++index)
    texts_.push_back(tallyhost::utf8FromWide(arguments[index]));
  for (std::string &text : texts_) pointers_.push_back(text.data());
}

void prepareWindowsConsole() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // The console window is shared with the shell that started the program,
  // which gets its own code page back at the end.
  consoleCodePage = GetConsoleOutputCP();
  if (consoleCodePage != 0 && consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
    std::atexit(restoreConsoleCodePage);
}

}  // namespace interchange
