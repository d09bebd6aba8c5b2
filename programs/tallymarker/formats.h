// The outside formats: each has a reader (other programs' files to
// imported markers) and a writer (the scene's groups to a file's text, put
// out piece by piece), one file each; a format that only imports has no
// writer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame_time.h"
#include "imported_markers.h"
#include "marker_set.h"
#include "text_output.h"

namespace interchange {

struct ExportRequest {
  std::vector<const Group *> groups;
  std::optional<std::string> currentGroup;  // named when every group is written
  double framesPerSecond = 30;
  bool round = false;  // formats of whole frames or milliseconds: round without a warning
  TimecodeRate timecode;
  long startFrame = 0;    // the timecode of time 0, as a frame count
  bool locators = false;  // edl: locator lines instead of marker comments
};

// What a writer has to say about markers the format cannot hold exactly.
using Warnings = std::vector<std::string>;

// Readers throw InputError for a fault, naming its line.
ImportedMarkers readCsv(std::string_view text, const ReaderOptions &options);
ImportedMarkers readJson(std::string_view text, const ReaderOptions &options);
ImportedMarkers readAudacity(std::string_view text, const ReaderOptions &options);
ImportedMarkers readRhubarb(std::string_view text, const ReaderOptions &options);
ImportedMarkers readMoho(std::string_view text, const ReaderOptions &options);
ImportedMarkers readEdl(std::string_view text, const ReaderOptions &options);
ImportedMarkers readOtio(std::string_view text, const ReaderOptions &options);
ImportedMarkers readReaper(std::string_view text, const ReaderOptions &options);
ImportedMarkers readPremiere(std::string_view text, const ReaderOptions &options);
ImportedMarkers readPapagayo(std::string_view text, const ReaderOptions &options);

void writeCsv(const ExportRequest &request, Warnings &warnings, tallyhost::TextOutput &out);
void writeJson(const ExportRequest &request, Warnings &warnings, tallyhost::TextOutput &out);
void writeAudacity(const ExportRequest &request, Warnings &warnings, tallyhost::TextOutput &out);
void writeEdl(const ExportRequest &request, Warnings &warnings, tallyhost::TextOutput &out);
void writeOtio(const ExportRequest &request, Warnings &warnings, tallyhost::TextOutput &out);
void writeReaper(const ExportRequest &request, Warnings &warnings, tallyhost::TextOutput &out);

struct Format {
  const char *name;
  ImportedMarkers (*read)(std::string_view, const ReaderOptions &);
  // The file's text into out; null: import only.
  void (*write)(const ExportRequest &, Warnings &, tallyhost::TextOutput &out);
  bool manyGroups;            // the file can hold several groups
  const char *startTimecode;  // the default of a format whose times are timecode, else null
  bool readsUtf16;            // its files are UTF-16 text as often as UTF-8
};

// The file's markers: its bytes as text (UTF-8, or UTF-16 for a format
// that reads it) given to the format's reader.
ImportedMarkers readMarkers(const Format &format, std::string_view bytes,
                            const ReaderOptions &options);

const std::vector<Format> &formats();
const Format *findFormat(const std::string &name);
std::vector<std::string> formatNames(bool writable);
// The names as a phrase: "csv, json and edl".
std::string formatList(bool writable);

}  // namespace interchange
