// Paths as the programs hold them, UTF-8 text, and as the system's file
// functions take them.  Linux takes the bytes as they are; Windows takes
// UTF-16, so a path with any character, in any code page, reaches the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tallyhost {

std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8FromPath(const std::filesystem::path &path);

#ifdef _WIN32
// Windows' own texts (command lines, messages) as UTF-8.
std::string utf8FromWide(std::wstring_view text);
#endif

}  // namespace tallyhost
