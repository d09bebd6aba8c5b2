// Comma-separated values (RFC 4180): group,name,time,frame,key,enabled, then
// colour,length,note when a marker has any of them, with CRLF line ends; a
// field holding a comma, quote, line break or blank at either end is quoted.
#include <charconv>

#include "csv_rows.h"
#include "detail_fields.h"
#include "formats.h"

namespace interchange {

namespace {

// Room for ",TIME,FRAME,KEY,ENABLED".
constexpr std::size_t numberFieldsSize = 3 * shortestTextSize + 16;

// The fields after a marker's name, written into `text` with their commas:
// they need no quotes.
std::string_view numberFields(const Marker &marker, double framesPerSecond,
                              char (&text)[numberFieldsSize]) {
  char *at = text;
  *at++ = ',';
  at = writeShortestText(at, marker.time);
  *at++ = ',';
  at = writeShortestText(at, frameOf(marker.time, framesPerSecond));
  *at++ = ',';
  if (marker.key != 0) at = std::to_chars(at, text + numberFieldsSize, marker.key).ptr;
  *at++ = ',';
  *at++ = marker.enabled ? '1' : '0';
  return {text, static_cast<std::size_t>(at - text)};
}

// The text as a field, quoted where it must be; `field` is the room it is
// made in.
void appendField(tallyhost::TextOutput &out, const std::string &text, std::string &field) {
  field.clear();
  appendCsvField(field, text);
  out.append(field);
}

void appendDetails(tallyhost::TextOutput &out, const Marker &marker, std::string &field) {
  out.append(",");
  out.append(colourText(marker.colour));
  out.append(",");
  char length[shortestTextSize];
  if (marker.length != 0) out.append({length, writeShortestText(length, marker.length)});
  out.append(",");
  appendField(out, marker.note, field);
}

}  // namespace

// Each row goes to the output piece by piece, with no text of its own.
void writeCsv(const ExportRequest &request, Warnings &, tallyhost::TextOutput &out) {
  const bool details = anyDetails(request.groups);
  out.append("group,name,time,frame,key,enabled");
  out.append(details ? ",colour,length,note\r\n" : "\r\n");
  std::string field;
  char numbers[numberFieldsSize];
  for (const Group *group : request.groups) {
    const std::string groupField = csvField(group->name) + ',';
    for (const Marker &marker : group->markers) {
      out.append(groupField);
      appendField(out, marker.name, field);
      out.append(numberFields(marker, request.framesPerSecond, numbers));
      if (details) appendDetails(out, marker, field);
      out.append("\r\n");
    }
  }
}

}  // namespace interchange
