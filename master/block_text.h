// Small text operations of the scene block reader.  A blank is a space,
// tab, line feed or carriage return.
#pragma once

namespace tallymarker {

bool isBlank(char c);
// The first character that is not a blank, or the end of the text.
const char *skipBlanks(const char *text);
// The first blank of the text, or its end.
const char *skipWord(const char *text);
// The rest of the line after its first n words (and the blanks after them),
// inner and trailing blanks kept; null when nothing follows.
const char *wordAfter(const char *text, int n);
// Moves the text after the line's leading blanks to its start.
void trimLeadingBlanks(char *line);
// Whether the line begins with the first `compared` characters of keyword,
// ignoring the case of letters.
bool beginsWithKeyword(const char *line, const char *keyword, int compared);

}  // namespace tallymarker
