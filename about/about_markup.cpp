/*
 * Sorts the entries of an About text table into markup words and plain text. An entry has to match
 * a whole word in angle brackets, in either case, to count as markup; whatever else it holds is
 * text.
 */
#include "about/about_markup.h"

#include <cctype>

namespace tallymarker {

namespace {

// The cast keeps bytes above 127 from reaching tolower as negative values, for which its behaviour
// is undefined.
bool equalsIgnoringCase(const char *text, const char *token) {
  for (; *text && *token; ++text, ++token) {
    if (std::tolower(static_cast<unsigned char>(*text)) !=
        std::tolower(static_cast<unsigned char>(*token)))
      return false;
  }
  // The loop ends at the shorter string's end, so both must end together: "<HDIV" against "<HDIV>"
  // compares the terminator with '>' and fails.
  return *text == *token;
}

}  // namespace

// The entry must not be null, as its first character is read at once. An empty string is text, and
// so is an unknown word such as "<RED>".
AboutEntry classifyAboutEntry(const char *entry) {
  if (entry[0] != '<') return AboutEntry::text;
  if (equalsIgnoringCase(entry, "<HDIV>")) return AboutEntry::divider;
  if (equalsIgnoringCase(entry, "<VTAB>")) return AboutEntry::emptyLine;
  if (equalsIgnoringCase(entry, "<YELLOW>")) return AboutEntry::yellow;
  if (equalsIgnoringCase(entry, "<BLACK>")) return AboutEntry::black;
  return AboutEntry::text;
}

}  // namespace tallymarker
