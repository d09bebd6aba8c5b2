// JSON: the frame rate, the current group's name and every group with its
// markers; times are written as the shortest numbers that read back exactly.
// Every marker has a colour, length and note when any marker has one.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "detail_fields.h"
#include "formats.h"
#include "json_output.h"

namespace interchange {

namespace {

using Json = nlohmann::ordered_json;

// A whole number is written without ".0" (30, not 30.0), as the other
// formats write it; it reads back as the same value.  -0 stays a double.
Json numberOf(double value) {
  const bool whole = std::trunc(value) == value && std::fabs(value) < 0x1p53 &&
                     !(value == 0 && std::signbit(value));
  return whole ? Json(static_cast<int64_t>(value)) : Json(value);
}

}  // namespace

void writeJson(const ExportRequest &request, Warnings &, tallyhost::TextOutput &out) {
  const bool details = anyDetails(request.groups);
  Json groups = Json::array();
  for (const Group *group : request.groups) {
    Json markers = Json::array();
    for (const Marker &marker : group->markers) {
      Json &written = markers.emplace_back(
          Json{{"name", marker.name},
               {"time", numberOf(marker.time)},
               {"frame", numberOf(frameOf(marker.time, request.framesPerSecond))},
               {"key", marker.key},
               {"enabled", marker.enabled}});
      if (!details) continue;
      written["colour"] = colourText(marker.colour);
      written["length"] = numberOf(marker.length);
      written["note"] = marker.note;
    }
    groups.push_back({{"name", group->name}, {"markers", std::move(markers)}});
  }
  Json document = {{"fps", numberOf(request.framesPerSecond)}};
  if (request.currentGroup) document["currentGroup"] = *request.currentGroup;
  document["groups"] = std::move(groups);
  out.append(jsonText(document, 2));
}

}  // namespace interchange
