// JSON: the frame rate, the current group's name and every group with its
// markers; times are written as the shortest numbers that read back exactly.
#include <nlohmann/json.hpp>

#include <cmath>

#include "interchange/formats.h"

namespace interchange {

std::string writeJson(const ExportRequest &request, Warnings &) {
  using Json = nlohmann::ordered_json;
  Json groups = Json::array();
  for (const Group *group : request.groups) {
    Json markers = Json::array();
    for (const Marker &marker : group->markers) {
      markers.push_back({{"name", marker.name},
                         {"time", marker.time},
                         {"frame", frameOf(marker.time, request.framesPerSecond)},
                         {"key", marker.key},
                         {"enabled", marker.enabled}});
    }
    groups.push_back({{"name", group->name}, {"markers", std::move(markers)}});
  }
  const double fps = request.framesPerSecond;
  const bool whole = std::trunc(fps) == fps && std::fabs(fps) < 1e9;
  Json rate = whole ? Json(static_cast<long>(fps)) : Json(fps);
  Json document = {{"fps", std::move(rate)}};
  if (request.currentGroup) document["currentGroup"] = *request.currentGroup;
  document["groups"] = std::move(groups);
  return document.dump(2) + "\n";
}

}  // namespace interchange
