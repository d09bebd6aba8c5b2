// Comma-separated values (RFC 4180): group,name,time,frame,key,enabled, then
// colour,length,note when a marker has any of them, with CRLF line ends; a
// field holding a comma, quote, line break or blank at either end is quoted.
#include "csv_rows.h"
#include "detail_fields.h"
#include "formats.h"

namespace interchange {

namespace {

void appendDetails(std::string &row, const Marker &marker) {
  row += ',';
  row += colourText(marker.colour);
  row += ',';
  if (marker.length != 0) appendShortestText(row, marker.length);
  row += ',';
  appendCsvField(row, marker.note);
}

}  // namespace

void writeCsv(const ExportRequest &request, Warnings &, tallyhost::TextOutput &out) {
  const bool details = anyDetails(request.groups);
  out.append("group,name,time,frame,key,enabled");
  out.append(details ? ",colour,length,note\r\n" : "\r\n");
  std::string row;
  for (const Group *group : request.groups) {
    const std::string groupField = csvField(group->name);
    for (const Marker &marker : group->markers) {
      row = groupField;
      row += ',';
      appendCsvField(row, marker.name);
      row += ',';
      appendShortestText(row, marker.time);
      row += ',';
      appendShortestText(row, frameOf(marker.time, request.framesPerSecond));
      row += ',';
      if (marker.key != 0) row += std::to_string(marker.key);
      row += marker.enabled ? ",1" : ",0";
      if (details) appendDetails(row, marker);
      row += "\r\n";
      out.append(row);
    }
  }
}

}  // namespace interchange
