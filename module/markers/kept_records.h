// Records of the block that the module does not read (a later version's, or
// another program's "Word { ... }"), kept as their lines were so that a save
// writes them back where they stood.  Each belongs to the block, a group or
// a marker, and goes with it.
#pragma once

#include <cstdint>

namespace tallymarker {

// A record's place is the number of its holder's own lines (for the block
// and a group, each group or marker counts as one) that stood before it; a
// record after the holder's last line stands at its end whatever is added.
inline constexpr uint32_t keptAtEnd = UINT32_MAX;

struct KeptRecord {
  KeptRecord *next;
  uint32_t place;
  uint32_t size;  // bytes of lines
  char *lines;    // each ended by "\n"
};

// Keeps the list in place order; a record goes after those of its place.
void appendKept(KeptRecord *&first, KeptRecord *record);
uint32_t keptCount(const KeptRecord *first);
// Frees every record after the first `kept` ones.
void freeKeptAfter(KeptRecord *&first, uint32_t kept);
inline void freeKept(KeptRecord *&first) {
  freeKeptAfter(first, 0);
}

}  // namespace tallymarker
