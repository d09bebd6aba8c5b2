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

// No fewer than the file's bytes, reserved at once so that the text never
// grows by copying itself; the pages of what goes unused are never touched.
std::size_t mostBytes(const std::vector<const Group *> &groups) {
  constexpr std::size_t numbers = 2 * 24 + 11;     // the time, the frame and the key
  constexpr std::size_t fixedPart = numbers + 12;  // commas, the enabled state, CRLF
  constexpr std::size_t details = 24 + 16 + 6;     // the length, the colour, commas, quotes
  std::size_t size = 64;
  for (const Group *group : groups)
    for (const Marker &marker : group->markers)
      size +=
          fixedPart + details + 2 * (group->name.size() + marker.name.size() + marker.note.size());
  return size;
}

}  // namespace

std::string writeCsv(const ExportRequest &request, Warnings &) {
  const bool details = anyDetails(request.groups);
  std::string text;
  text.reserve(mostBytes(request.groups));
  text += "group,name,time,frame,key,enabled";
  text += details ? ",colour,length,note\r\n" : "\r\n";
  for (const Group *group : request.groups) {
    const std::string groupField = csvField(group->name);
    for (const Marker &marker : group->markers) {
      text += groupField;
      text += ',';
      appendCsvField(text, marker.name);
      text += ',';
      appendShortestText(text, marker.time);
      text += ',';
      appendShortestText(text, frameOf(marker.time, request.framesPerSecond));
      text += ',';
      if (marker.key != 0) text += std::to_string(marker.key);
      text += marker.enabled ? ",1" : ",0";
      if (details) appendDetails(text, marker);
      text += "\r\n";
    }
  }
  return text;
}

}  // namespace interchange
