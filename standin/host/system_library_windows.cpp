#include <windows.h>

#include <string>

#include "system_library.h"
#include "utf8_path.h"

namespace tallyhost {

namespace {

// The system's text for an error code, as UTF-8 without its line end.
std::string errorText(DWORD code) {
  wchar_t *text = nullptr;
  const DWORD flags =
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  const DWORD length = FormatMessageW(flags, nullptr, code, 0, reinterpret_cast<wchar_t *>(&text),
                                      0, nullptr);
  std::string message =
      length ? utf8FromWide(std::wstring_view(text, length)) : "error " + std::to_string(code);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.'))
    message.pop_back();
  return message;
}

}  // namespace

std::unique_ptr<SystemLibrary> SystemLibrary::open(const std::string &path, std::string &reason) {
  // No message box for a file that is not a library: the caller reports it.
  const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE handle = LoadLibraryW(pathFromUtf8(path).c_str());
  const DWORD code = GetLastError();
  SetErrorMode(previousMode);
  if (handle == nullptr) {
    reason = errorText(code);
    return nullptr;
  }
  return std::unique_ptr<SystemLibrary>(new SystemLibrary(handle));
}

SystemLibrary::~SystemLibrary() {
  FreeLibrary(static_cast<HMODULE>(handle_));
}

const void *SystemLibrary::find(const char *symbol) const {
  return reinterpret_cast<const void *>(GetProcAddress(static_cast<HMODULE>(handle_), symbol));
}

}  // namespace tallyhost
