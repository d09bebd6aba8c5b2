// The master's one-line description in the host's master list.
#include <cstdio>
#include <cstring>

#include "markers/marker_store.h"
#include "support/whole_characters.h"
#include "master/master_callbacks.h"

namespace tallymarker {

namespace {

char descriptionText[descriptionTextSize];

// The longest start of name that fits in room bytes without splitting a
// UTF-8 character.
int fittingLength(const char *name, int room) {
  std::size_t length = std::strlen(name);
  if (length <= static_cast<std::size_t>(room)) return static_cast<int>(length);
  return static_cast<int>(wholeCharacterLength(name, static_cast<std::size_t>(room)));
}

}  // namespace

// A group name too long for the text is cut, so that the rest of the
// description always shows.
const char *describeInstance(void *) {
  const MarkerGroup &group = current(markerStore);
  const char *name = group.name != nullptr ? group.name : "(unnamed)";
  int enabled = static_cast<int>(group.enabledCount);
  const char format[] = "TallyMarker (Group \"%s\" with %d Enabled Markers)";
  int fixedLength = std::snprintf(nullptr, 0, format, "", enabled);
  int nameLength = fittingLength(name, descriptionTextSize - 1 - fixedLength);
  char shownName[descriptionTextSize];
  std::memcpy(shownName, name, static_cast<std::size_t>(nameLength));
  shownName[nameLength] = '\0';
  std::snprintf(descriptionText, sizeof descriptionText, format, shownName, enabled);
  return descriptionText;
}

}  // namespace tallymarker
