// Small text operations of the scene block reader.  A blank is a space,
// tab, line feed or carriage return.  They run for every line of a block,
// so they are defined here, where the reader can inline them.
#pragma once

namespace tallymarker {

inline bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The first character that is not a blank, or the end of the text.
inline const char *skipBlanks(const char *text) {
  // Indentation is spaces: the cheaper test first.
  while (*text == ' ') ++text;
  while (isBlank(*text)) ++text;
  return text;
}

// The first blank of the text, or its end.
inline const char *skipWord(const char *text) {
  while (*text != '\0' && !isBlank(*text)) ++text;
  return text;
}

// The rest of the line after its first n words (and the blanks after them),
// inner and trailing blanks kept; null when nothing follows.
inline const char *wordAfter(const char *text, int n) {
  const char *at = skipBlanks(text);
  for (int word = 0; word < n; ++word) {
    at = skipWord(at);
    if (*at == '\0') return nullptr;
    at = skipBlanks(at);
    if (*at == '\0') return nullptr;
  }
  return at;
}

// wordAfter(line, 1) for a line that begins with `matched` letters of a
// keyword: they are not passed over a second time.
inline const char *valueAfterKeyword(const char *line, int matched) {
  const char *at = skipBlanks(skipWord(line + matched));
  return *at == '\0' ? nullptr : at;
}

// Moves the text after the line's leading blanks to its start.
void trimLeadingBlanks(char *line);

// Keywords are ASCII: only A to Z fold, whatever the process's locale.
inline char foldedKeywordCharacter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the line's character matches the keyword's, ignoring case.  For a
// letter of the keyword, setting the line character's lower-case bit gives
// the folded letter exactly when the line has that letter in either case.
inline bool matchesKeywordCharacter(char line, char keyword) {
  const char folded = foldedKeywordCharacter(keyword);
  if (folded >= 'a' && folded <= 'z') return static_cast<char>(line | 0x20) == folded;
  return line != '\0' && foldedKeywordCharacter(line) == folded;
}

// Whether the line begins with the first `compared` characters of keyword,
// ignoring the case of letters.  Unrolled, a literal keyword's folding is
// done by the compiler.
inline bool beginsWithKeyword(const char *line, const char *keyword, int compared) {
#pragma GCC unroll 12
  for (int index = 0; index < compared; ++index) {
    if (!matchesKeywordCharacter(line[index], keyword[index])) return false;
  }
  return true;
}

}  // namespace tallymarker
