// The groups and markers of the master's saved block, in the block's order,
// each with the line it starts on.
#pragma once

#include <string>
#include <vector>

namespace tallysaved {

struct Marker {
  std::string name;  // empty: no name
  double time = 0;   // seconds
  int key = 0;       // 0: no hot key
  // A new marker is enabled; one read from a block only by its Enabled line,
  // which the module writes for every enabled marker.
  bool enabled = true;
  int line = 0;    // of its "Marker {" line, counted from the block's first line; 0 when not read
  int colour = 0;  // 0 for none, else 1 to 16 (saved_colours.h)
  double length = 0;  // seconds; 0 for a marker at one moment
  std::string note;   // empty: no note
};

struct Group {
  std::string name;  // empty: no name
  std::vector<Marker> markers;
  int line = 0;  // of its "Group {" line
};

struct SavedMarkers {
  std::vector<Group> groups;
  int currentGroup = 0;  // the index of a group, or 0
  // The block's lines the module reads, its closing line included; those
  // after them it leaves unread.
  std::size_t linesRead = 0;
  // The first line of the first record the module keeps without reading
  // it (a later version's "Word { ... }"), which the groups and markers
  // here leave out; 0 for none.
  int firstRecordLine = 0;
};

}  // namespace tallysaved
