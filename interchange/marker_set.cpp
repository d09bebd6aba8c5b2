/*
 * Finds a set's groups by name and compares two times within a small tolerance.
 */
#include "interchange/marker_set.h"

#include <cmath>

namespace interchange {

Group *MarkerSet::find(const std::string &name) {
  // With duplicate names the first group in order wins.
  for (Group &group : groups)
    if (group.name == name) return &group;
  return nullptr;
}

const Group *MarkerSet::find(const std::string &name) const {
  return const_cast<MarkerSet *>(this)->find(name);
}

bool sameMoment(double a, double b) {
  return std::fabs(a - b) <= 1e-9;
}

}  // namespace interchange
