// Splits a driver line into words: blanks separate words, a double-quoted
// word may hold blanks, and inside quotes \" and \\ stand for " and \.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layouthost {

// The words of the line, or none with the reason it cannot be split.
std::optional<std::vector<std::string>> splitWords(std::string_view line, std::string &error);

// A word as a script would write it: quoted when it is empty or holds
// blanks, quotes or backslashes, or always.
std::string quoteWord(std::string_view word, bool always = false);

// A word of the line as a message names it: quoted, and cut to a readable
// length when it is huge.
std::string echoWord(std::string_view word);

}  // namespace layouthost
