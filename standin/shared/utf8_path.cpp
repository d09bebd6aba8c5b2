/*
 * Converts paths between the UTF-8 text the programs hold and std::filesystem::path: on Windows by
 * way of UTF-16, elsewhere by passing the bytes on unchanged and unchecked.
 */
#include "utf8_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tallyhost {

#ifdef _WIN32
namespace {

// Bytes that are not UTF-8 become U+FFFD, as Windows converts them.
std::wstring wideFromUtf8(std::string_view text) {
  // The system's conversion takes a length of zero as an error, so empty text is answered first.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // Without room the call only measures; the second one fills exactly that much. As the size is
  // given, no terminating null is counted: the two bytes of "é" give 1.
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::string utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

std::filesystem::path pathFromUtf8(std::string_view text) {
  return std::filesystem::path(wideFromUtf8(text));
}

std::string utf8FromPath(const std::filesystem::path &path) {
  return utf8FromWide(path.native());
}
#else
std::filesystem::path pathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::string(text));
}

std::string utf8FromPath(const std::filesystem::path &path) { return path.native(); }
#endif

}  // namespace tallyhost
