// A digital audio workstation's region/marker list: the header
// "#,Name,Start,End,Length", then a row a marker in time order, "M1,NAME,
// START,," for a point and "R1,NAME,START,END,LENGTH" for one with a
// length, times to the millisecond as "m:ss.fff" (from an hour on
// "h:mm:ss.fff").  A marker between milliseconds is rounded, with a
// warning unless asked not to.
#include "csv_rows.h"
#include "formats.h"
#include "reaper_time.h"

namespace interchange {

void writeReaper(const ExportRequest &request, Warnings &warnings, tallyhost::TextOutput &out) {
  out.append("#,Name,Start,End,Length\r\n");
  int markers = 0, regions = 0;
  for (const Marker &marker : request.groups.front()->markers) {
    if (!request.round && !onWholeMillisecond(marker.time))
      warnings.push_back("marker \"" + marker.name + "\" at " + shortestText(marker.time) +
                         " s is not on a whole millisecond: written at " + clockTime(marker.time) +
                         " (--round rounds without this warning)");
    const double length = marker.length;
    std::string text =
        length > 0 ? "R" + std::to_string(++regions) : "M" + std::to_string(++markers);
    text += "," + csvField(marker.name) + "," + clockTime(marker.time) + ",";
    if (length > 0) text += clockTime(marker.time + length) + "," + clockTime(length);
    text += length > 0 ? "\r\n" : ",\r\n";
    out.append(text);
  }
}

}  // namespace interchange
