/*
 * Detects unsaved marker changes by comparing the text the masters would save now with a
 * remembered copy. Until remember is first called the copy is empty, so a host with one master
 * already counts as changed.
 */
#include "app/window/saved_markers.h"

namespace layouthost {

std::vector<std::string> SavedMarkers::snapshot(tallyhost::Host &host) {
  std::vector<std::string> lines;
  for (int index = 0; index < host.masterCount(); ++index) {
    // The heading line makes a changed server name or a different split between masters show up as
    // a difference.
    lines.push_back("master " + host.masterServerName(index));
    for (auto &line : host.masterBlock(index)) lines.push_back(std::move(line));
  }
  return lines;
}

void SavedMarkers::remember(tallyhost::Host &host) {
  saved_ = snapshot(host);
}

bool SavedMarkers::changed(tallyhost::Host &host) const {
  return snapshot(host) != saved_;
}

}  // namespace layouthost
