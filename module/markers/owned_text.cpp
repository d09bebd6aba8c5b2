// Owned texts: the names of markers and groups and the pending command.
#include <cstring>

#include "support/allocation.h"
#include "markers/marker_store.h"

namespace tallymarker {

char *duplicateText(const char *text) {
  std::size_t size = std::strlen(text) + 1;
  char *copy = static_cast<char *>(allocateMemory(size));
  if (copy != nullptr) std::memcpy(copy, text, size);
  return copy;
}

// The copy is made before the old text goes, so a slot may be replaced by
// its own text.
void replaceText(char *&slot, const char *text) {
  char *copy = text != nullptr && text[0] != '\0' ? duplicateText(text) : nullptr;
  freeMemory(slot);
  slot = copy;
}

}  // namespace tallymarker
