/*
 * Builds one sentence about skipped lines in two steps: noteUnread collects ranges during a load,
 * then unreadLinesText writes them into one shared static buffer. The first shownRanges ranges are
 * kept, while the count goes on rising so that the rest can be given as a number.
 */
#include "master/unread_lines.h"

#include <cstdio>

namespace tallymarker {

namespace {

char unreadText[512];

std::size_t roomAfter(int at) {
  return sizeof unreadText - static_cast<std::size_t>(at);
}

// Returns the new end of the text: 5 and 7 add "5 to 7", 9 and 9 add "9".
int appendRange(int at, int first, int last) {
  if (first == last) return at + std::snprintf(unreadText + at, roomAfter(at), "%d", first);
  return at + std::snprintf(unreadText + at, roomAfter(at), "%d to %d", first, last);
}

}  // namespace

void noteUnread(UnreadLines &unread, int first, int last) {
  if (unread.count < UnreadLines::shownRanges) {
    unread.first[unread.count] = first;
    unread.last[unread.count] = last;
  }
  ++unread.count;
}

const char *unreadLinesText(const UnreadLines &unread) {
  const int shown =
      unread.count < UnreadLines::shownRanges ? unread.count : UnreadLines::shownRanges;
  const bool oneLine = unread.count == 1 && unread.first[0] == unread.last[0];
  int at = std::snprintf(unreadText, sizeof unreadText, "TallyMarker did not read %s ",
                         oneLine ? "line" : "lines");
  for (int index = 0; index < shown; ++index) {
    // With 10 ranges noted, 8 are shown and joined by commas, because " and 2 more records" brings
    // the closing "and".
    const bool last = index == shown - 1 && unread.count == shown;
    if (index > 0) at += std::snprintf(unreadText + at, roomAfter(at), last ? " and " : ", ");
    at = appendRange(at, unread.first[index], unread.last[index]);
  }
  if (unread.count > shown)
    at +=
        std::snprintf(unreadText + at, roomAfter(at), " and %d more records", unread.count - shown);
  std::snprintf(unreadText + at, roomAfter(at), " of its block");
  return unreadText;
}

}  // namespace tallymarker
