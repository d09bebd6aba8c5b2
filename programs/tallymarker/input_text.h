// The text of a file another program wrote: refused unless it is UTF-8,
// and cut into numbered lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace interchange {

// The text without a leading byte-order mark; an InputError naming the
// line of the first byte that is not UTF-8.
std::string_view utf8Text(std::string_view bytes);
// The length of the line end at the position: 2 for "\r\n", 1 for "\n" or a
// lone "\r" (as old Mac programs end lines), 0 for none.
std::size_t lineEndAt(std::string_view text, std::size_t at);
// The line (from 1) of the byte at the position.
int lineAt(std::string_view text, std::size_t at);
// The character's UTF-8 bytes added to the text.
void appendUtf8(std::string &text, char32_t code);
// Whether the text begins with a UTF-16 byte-order mark (either order).
bool hasUtf16Mark(std::string_view bytes);
// UTF-16 text with its byte-order mark as UTF-8 text without it; an
// InputError naming the line of a unit that is no character.
std::string utf8FromUtf16(std::string_view bytes);
// Lines without their line ends; a last empty line is not counted.
std::vector<std::string_view> splitLines(std::string_view text);
// The text without blanks (spaces, tabs) at either end.
std::string_view trimBlanks(std::string_view text);

}  // namespace interchange
