// The lists of kept records, and their memory.
#include "markers/kept_records.h"

#include "support/allocation.h"

namespace tallymarker {

void appendKept(KeptRecord *&first, KeptRecord *record) {
  // `slot` points at the link to change, so insertion before the first record needs no special
  // case.
  KeptRecord **slot = &first;
  while (*slot != nullptr && (*slot)->place <= record->place) slot = &(*slot)->next;
  record->next = *slot;
  *slot = record;
}

uint32_t keptCount(const KeptRecord *first) {
  uint32_t count = 0;
  for (; first != nullptr; first = first->next) ++count;
  return count;
}

void freeKeptAfter(KeptRecord *&first, uint32_t kept) {
  KeptRecord **slot = &first;
  // Stops at the list's end, so a `kept` at or above the count frees nothing.
  for (uint32_t index = 0; index < kept && *slot != nullptr; ++index) slot = &(*slot)->next;
  KeptRecord *record = *slot;
  *slot = nullptr;
  while (record != nullptr) {
    // Read first, because the link is freed with its record.
    KeptRecord *next = record->next;
    freeMemory(record->lines);
    freeMemory(record);
    record = next;
  }
}

}  // namespace tallymarker
