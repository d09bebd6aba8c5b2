// Which lines of the block a load kept without reading them (records it
// does not know), so that the load can say so once when it ends.
#pragma once

namespace tallymarker {

struct UnreadLines {
  static constexpr int shownRanges = 8;
  int first[shownRanges];
  int last[shownRanges];
  int count = 0;  // every range noted, also those past shownRanges
};

// Lines first to last of the block, counted from its header as line 1.
void noteUnread(UnreadLines &unread, int first, int last);
// "TallyMarker did not read lines 5 to 7 and 12 to 14 of its block"; valid
// until the next call.
const char *unreadLinesText(const UnreadLines &unread);

}  // namespace tallymarker
