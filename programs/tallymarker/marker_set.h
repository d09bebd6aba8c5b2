// The program's model of the module's block: every group and its markers,
// with times in exact seconds.  An empty name is no name, as in the block.
#pragma once

#include <string>
#include <vector>

#include "marker_details.h"

namespace interchange {

struct Marker {
  std::string name;
  double time = 0;
  int key = 0;  // 0: no hot key
  bool enabled = true;
  int line = 0;  // of its "Marker {" line in the block read, from 1; 0 when made here
  MarkerDetails details;  // the block holds none yet: empty for a marker read from it
};

struct Group {
  std::string name;
  std::vector<Marker> markers;
  int line = 0;
};

struct MarkerSet {
  std::vector<Group> groups;
  int currentGroup = 0;

  // The first group of that name, or null.
  Group *find(const std::string &name);
  const Group *find(const std::string &name) const;
};

// The markers of every group.
std::size_t markerCount(const MarkerSet &set);

// Two times the module takes for the same moment.
bool sameMoment(double a, double b);

}  // namespace interchange
