// What other programs keep with a marker beside its name and time: a
// colour, a length and a note.  The scene's block holds none of them yet:
// readers take them and writers write them, and the block's model carries
// them (empty) until the block does.
#pragma once

#include <string>

namespace interchange {

struct MarkerDetails {
  std::string colour;  // one of our colour names (marker_colours.h); empty: none given
  double length = 0;   // seconds; 0: a point in time
  std::string note;
};

}  // namespace interchange
