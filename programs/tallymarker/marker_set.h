// The program's model of the module's block: every group and its markers,
// with times in exact seconds.  An empty name is no name, as in the block.
#pragma once

#include <string>

#include "saved_markers.h"

namespace interchange {

using tallysaved::Group;
using tallysaved::Marker;

struct MarkerSet : tallysaved::SavedMarkers {
  // The first group of that name, or null.
  Group *find(const std::string &name);
  const Group *find(const std::string &name) const;
};

// The markers of every group.
std::size_t markerCount(const MarkerSet &set);

// Two times the module takes for the same moment.
bool sameMoment(double a, double b);

}  // namespace interchange
