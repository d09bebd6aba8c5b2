// The master's one-line description in the host's master list.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "markers/marker_store.h"
#include "master/master_callbacks.h"

namespace tallymarker {

namespace {

char descriptionText[descriptionTextSize];

int enabledMarkerCount(const MarkerGroup &group) {
  int enabled = 0;
  for (uint32_t index = 0; index < group.markers.count; ++index) {
    if (markerAt(group, index)->enabled == 1) ++enabled;
  }
  return enabled;
}

// The longest start of name that fits in room bytes, not splitting a UTF-8
// character.
int fittingLength(const char *name, int room) {
  int length = static_cast<int>(std::min<std::size_t>(std::strlen(name), std::max(room, 0)));
  if (length == static_cast<int>(std::strlen(name))) return length;
  while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  return length;
}

}  // namespace

// A group name too long for the text is cut, so that the rest of the
// description always shows.
const char *describeInstance(void *) {
  const MarkerGroup &group = current(markerStore);
  const char *name = group.name != nullptr ? group.name : "(unnamed)";
  int enabled = enabledMarkerCount(group);
  const char format[] = "TallyMarker (Group \"%.*s\" with %d Enabled Markers)";
  int fixedLength = std::snprintf(nullptr, 0, format, 0, "", enabled);
  int nameLength = fittingLength(name, descriptionTextSize - 1 - fixedLength);
  std::snprintf(descriptionText, sizeof descriptionText, format, nameLength, name, enabled);
  return descriptionText;
}

}  // namespace tallymarker
