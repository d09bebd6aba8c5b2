/*
 * Cuts long text for messages, stepping back to the first byte of a UTF-8 character.
 */
#include "echo_text.h"

namespace tallyhost {

namespace {

bool continuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string echoed(std::string_view text) {
  if (text.size() <= echoLength) return std::string(text);
  // A character on bytes 199 to 201 moves the cut from 200 to 199.
  std::size_t cut = echoLength;
  while (cut > 0 && continuesCharacter(text[cut])) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

}  // namespace tallyhost
