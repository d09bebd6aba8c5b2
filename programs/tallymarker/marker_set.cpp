#include "marker_set.h"

#include <cmath>
#include <limits>

namespace interchange {

Group *MarkerSet::find(const std::string &name) {
  for (Group &group : groups)
    if (group.name == name) return &group;
  return nullptr;
}

const Group *MarkerSet::find(const std::string &name) const {
  return const_cast<MarkerSet *>(this)->find(name);
}

std::size_t markerCount(const MarkerSet &set) {
  std::size_t count = 0;
  for (const Group &group : set.groups) count += group.markers.size();
  return count;
}

bool sameMoment(double a, double b) {
  if (a == b) return true;
  // 1e-9 s, or one bit of the larger time where that is wider (beyond about
  // 4.5e6 s), as the module decides it.
  const double larger = std::fmax(std::fabs(a), std::fabs(b));
  const double tolerance = std::isfinite(larger)
                               ? std::fmax(1e-9, larger * std::numeric_limits<double>::epsilon())
                               : 1e-9;
  return std::fabs(a - b) <= tolerance;
}

}  // namespace interchange
