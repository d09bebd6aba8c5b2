// Comma-separated values (RFC 4180): group,name,time,frame,key,enabled with
// CRLF line ends; a field holding a comma, quote, line break or blank at
// either end is quoted.
#include "csv_rows.h"
#include "formats.h"

namespace interchange {

std::string writeCsv(const ExportRequest &request, Warnings &) {
  std::string text = "group,name,time,frame,key,enabled\r\n";
  for (const Group *group : request.groups) {
    const std::string groupField = csvField(group->name);
    for (const Marker &marker : group->markers) {
      text += groupField;
      text += ',';
      text += csvField(marker.name);
      text += ',';
      text += shortestText(marker.time);
      text += ',';
      text += shortestText(frameOf(marker.time, request.framesPerSecond));
      text += ',';
      if (marker.key != 0) text += std::to_string(marker.key);
      text += marker.enabled ? ",1\r\n" : ",0\r\n";
    }
  }
  return text;
}

}  // namespace interchange
