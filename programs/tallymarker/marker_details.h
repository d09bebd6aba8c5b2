// What other programs keep with a marker beside its name and time, as a
// reader takes it: a colour, a length and a note, as the block holds them.
#pragma once

#include <string>

namespace interchange {

struct MarkerDetails {
  int colour = 0;     // 0 for none, else 1 to 16 (saved_colours.h)
  double length = 0;  // seconds; 0: a point in time
  std::string note;
};

}  // namespace interchange
