/*
 * Builds the quoted text in one pass over the bytes, escaping each as it goes, and counts
 * characters instead of bytes so that a UTF-8 sequence is kept or dropped whole.
 */
#include "quoted_value.h"

#include <cstdio>

namespace interchange {

namespace {

constexpr std::size_t shownCharacters = 40;

std::string escaped(char c) {
  switch (c) {
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    default: break;
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte != 0x7F) return std::string(1, c);
  char code[8];
  std::snprintf(code, sizeof code, "\\x%02X", byte);
  return code;
}

bool continuesCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string quotedValue(std::string_view value) {
  std::string text = "\"";
  std::size_t characters = 0;
  for (std::size_t at = 0; at < value.size(); ++at) {
    // Only a byte that starts a character is counted. The cut comes at the start of the 41st, so a
    // value of exactly 40 characters is shown whole, without dots.
    if (!continuesCharacter(value[at]) && characters++ == shownCharacters) {
      text += "\"...";
      return text;
    }
    text += escaped(value[at]);
  }
  return text + '"';
}

}  // namespace interchange
