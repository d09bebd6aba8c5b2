// An audio editor's label track: a point label "TIME<TAB>TIME<TAB>NAME" for
// each marker, times in exact seconds.  A tab in a name becomes a blank.
#include <algorithm>

#include "formats.h"

namespace interchange {

std::string writeAudacity(const ExportRequest &request, Warnings &) {
  std::string text;
  for (const Marker &marker : request.groups.front()->markers) {
    std::string name = marker.name;
    std::replace(name.begin(), name.end(), '\t', ' ');
    const std::string time = shortestText(marker.time);
    text += time + '\t' + time + '\t' + name + '\n';
  }
  return text;
}

}  // namespace interchange
