// Comma-separated values (RFC 4180): group,name,time,frame,key,enabled, then
// colour,length,note when a marker has any of them, with CRLF line ends; a
// field holding a comma, quote, line break or blank at either end is quoted.
#include "csv_rows.h"
#include "detail_fields.h"
#include "formats.h"

namespace interchange {

namespace {

std::string detailFields(const Marker &marker) {
  return "," + colourText(marker.colour) + "," +
         (marker.length != 0 ? shortestText(marker.length) : std::string()) + "," +
         csvField(marker.note);
}

}  // namespace

std::string writeCsv(const ExportRequest &request, Warnings &) {
  const bool details = anyDetails(request.groups);
  std::string text = "group,name,time,frame,key,enabled";
  text += details ? ",colour,length,note\r\n" : "\r\n";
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
      text += marker.enabled ? ",1" : ",0";
      if (details) text += detailFields(marker);
      text += "\r\n";
    }
  }
  return text;
}

}  // namespace interchange
