// OpenTimelineIO's JSON, as OpenTimelineIO 0.18 writes it: a Timeline.1
// named for the group, whose Stack.1 holds the markers (Marker.2, each a
// marked range at the export's frame rate, a colour and the note as its
// comment) and one video Track.1 with a Gap.1 long enough to hold them.
// Each marker's metadata keeps what the format has no place for: the exact
// time, our colour, the note, the key and the enabled state.
#include <algorithm>
#include <cmath>

#include "formats.h"
#include "json_output.h"
#include "marker_colours.h"
#include "saved_colours.h"

namespace interchange {

namespace {

using Json = nlohmann::ordered_json;

Json rationalTime(double value, double rate) {
  return {{"OTIO_SCHEMA", "RationalTime.1"}, {"rate", rate}, {"value", value}};
}

Json timeRange(double start, double duration, double rate) {
  return {{"OTIO_SCHEMA", "TimeRange.1"},
          {"duration", rationalTime(duration, rate)},
          {"start_time", rationalTime(start, rate)}};
}

Json ourMetadata(const Marker &marker) {
  Json ours = {{"time", marker.time}, {"key", marker.key}, {"enabled", marker.enabled}};
  ours["colour"] = tallysaved::colourName(marker.colour);  // empty for none
  if (!marker.note.empty()) ours["note"] = marker.note;
  return {{"tallymarker", std::move(ours)}};
}

Json markerOf(const Marker &marker, double rate) {
  return {
      {"OTIO_SCHEMA", "Marker.2"},
      {"metadata", ourMetadata(marker)},
      {"name", marker.name},
      {"color", colourWord(marker.colour, "BLUE")},
      {"marked_range", timeRange(frameOf(marker.time, rate), frameOf(marker.length, rate), rate)},
      {"comment", marker.note}};
}

// The parts every item of a composition has.
Json item(const char *schema, const std::string &name, Json sourceRange) {
  return {{"OTIO_SCHEMA", schema},
          {"metadata", Json::object()},
          {"name", name},
          {"source_range", std::move(sourceRange)},
          {"effects", Json::array()},
          {"markers", Json::array()},
          {"enabled", true},
          {"color", nullptr}};
}

// A track holding one gap up to the whole frame after the last marker's end.
Json videoTrack(const std::vector<Marker> &markers, double rate) {
  Json track = item("Track.1", "Markers", nullptr);
  double end = 0;
  for (const Marker &marker : markers)
    end = std::max(end, std::ceil(frameOf(marker.time + marker.length, rate)) + 1);
  track["children"] = Json::array();
  if (end > 0) track["children"].push_back(item("Gap.1", "", timeRange(0, end, rate)));
  track["kind"] = "Video";
  return track;
}

}  // namespace

void writeOtio(const ExportRequest &request, Warnings &warnings, tallyhost::TextOutput &out) {
  const Group &group = *request.groups.front();
  const double rate = request.framesPerSecond;
  std::vector<Marker> kept;
  for (const Marker &marker : group.markers) {
    if (std::isfinite(marker.time))
      kept.push_back(marker);
    else
      warnings.push_back("marker \"" + marker.name + "\" has no finite time: left out");
  }
  Json stack = item("Stack.1", "tracks", nullptr);
  for (const Marker &marker : kept) stack["markers"].push_back(markerOf(marker, rate));
  stack["children"] = Json::array({videoTrack(kept, rate)});
  const Json timeline = {{"OTIO_SCHEMA", "Timeline.1"},
                         {"metadata", Json::object()},
                         {"name", group.name},
                         {"global_start_time", nullptr},
                         {"tracks", std::move(stack)}};
  out.append(jsonText(timeline, 4));
}

}  // namespace interchange
