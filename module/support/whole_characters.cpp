#include "support/whole_characters.h"

namespace tallymarker {

namespace {

bool continuesACharacter(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The bytes of the character that this lead byte starts; 1 for any other byte.
std::size_t characterSize(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::size_t wholeCharacterLength(const char *text, std::size_t length) {
  const auto *bytes = reinterpret_cast<const unsigned char *>(text);
  std::size_t lead = length;
  // A character has at most three continuation bytes after its lead.
  while (lead > 0 && length - lead < 3 && continuesACharacter(bytes[lead - 1])) --lead;
  if (lead == 0) return length;
  --lead;
  return length - lead < characterSize(bytes[lead]) ? lead : length;
}

}  // namespace tallymarker
