// An audio editor's label track: a label "START<TAB>END<TAB>NAME" for each
// marker, a point label unless the marker has a length, times in exact
// seconds.  A tab in a name becomes a blank.
#include <algorithm>

#include "formats.h"

namespace interchange {

void writeAudacity(const ExportRequest &request, Warnings &, tallyhost::TextOutput &out) {
  for (const Marker &marker : request.groups.front()->markers) {
    std::string name = marker.name;
    std::replace(name.begin(), name.end(), '\t', ' ');
    const std::string end = shortestText(marker.time + marker.length);
    out.append(shortestText(marker.time) + '\t' + end + '\t' + name + '\n');
  }
}

}  // namespace interchange
