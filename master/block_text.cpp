/*
 * Scans terminated text in place: the skip functions return pointers into the caller's text and
 * stop at its terminator, and wordAfter alternates them to step over words.
 */
#include "master/block_text.h"

#include <cstring>

namespace tallymarker {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char *skipBlanks(const char *text) {
  while (isBlank(*text)) ++text;
  return text;
}

const char *skipWord(const char *text) {
  while (*text != '\0' && !isBlank(*text)) ++text;
  return text;
}

// With n = 1, "Time  12.5 x" gives "12.5 x", while "Time" and "Time  " both give null.
const char *wordAfter(const char *text, int n) {
  const char *at = skipBlanks(text);
  for (int word = 0; word < n; ++word) {
    at = skipWord(at);
    if (*at == '\0') return nullptr;
    at = skipBlanks(at);
    if (*at == '\0') return nullptr;
  }
  return at;
}

void trimLeadingBlanks(char *line) {
  const char *rest = skipBlanks(line);
  // The two ranges overlap, hence memmove; the + 1 carries the terminator along.
  if (rest != line) std::memmove(line, rest, std::strlen(rest) + 1);
}

namespace {

// Keywords are ASCII: only A to Z fold, whatever the process's locale.
char folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool beginsWithKeyword(const char *line, const char *keyword, int compared) {
  for (int index = 0; index < compared; ++index) {
    // A line shorter than the keyword ends here, before anything past its terminator is read.
    if (line[index] == '\0') return false;
    if (folded(line[index]) != folded(keyword[index])) return false;
  }
  return true;
}

}  // namespace tallymarker
