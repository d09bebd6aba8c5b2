// Puts imported markers into the scene's groups: each at its exact time,
// a marker at the same moment as one already there updates it, and a hot
// key belongs to one marker of a group.
#pragma once

#include <string>
#include <vector>

#include "imported_markers.h"
#include "marker_set.h"

namespace interchange {

struct Placement {
  std::string group;          // every marker goes here; empty: the groups the file names
  bool replace = false;       // the groups are emptied first
  double framesPerSecond = 0;  // of the frames the file gives
  double sceneFramesPerSecond = 0;
  double offsetFrames = 0;  // at the scene's rate
};

// The groups the import puts markers into, in the order they are made.
std::vector<std::string> targetGroups(const ImportedMarkers &imported, const Placement &placement);
// The file's markers are taken (moved) from `imported`.
void placeImport(MarkerSet &set, ImportedMarkers imported, const Placement &placement);

}  // namespace interchange
