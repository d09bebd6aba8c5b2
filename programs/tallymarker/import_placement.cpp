#include "import_placement.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "input_error.h"

namespace interchange {

namespace {

struct Placed {
  Marker marker;
  bool imported = false;
};

// Ascending time, with a time that is not a number after all others, so
// that any time gives the sort a strict order.
bool earlier(const Marker &a, const Marker &b) {
  if (std::isnan(a.time)) return false;
  return std::isnan(b.time) || a.time < b.time;
}

double secondsOf(const ImportedMarker &marker, const Placement &placement) {
  double seconds = 0;
  if (marker.time)
    seconds = *marker.time;
  else if (marker.frame)
    seconds = *marker.frame / placement.framesPerSecond;
  else
    throw InputError(marker.line, "the marker has neither a time nor a frame");
  seconds += placement.offsetFrames / placement.sceneFramesPerSecond;
  if (!std::isfinite(seconds)) throw InputError(marker.line, "the marker's time is not finite");
  return seconds;
}

void keepState(const Marker &from, Marker &to) {
  to.key = from.key;
  to.enabled = from.enabled;
}

// The colour, length and note that the marker taking another's place does
// not give itself.
void keepDetails(const Marker &from, Marker &to) {
  if (to.colour == 0) to.colour = from.colour;
  if (to.length == 0) to.length = from.length;
  if (to.note.empty()) to.note = from.note;
}

// A marker at the moment of the one before it from the import takes its
// place; the file's later marker wins.  When the file gives no keys and
// enabled states (keepsStates), the marker keeps those it had.
void take(std::vector<Placed> &out, Marker marker, bool imported, bool keepsStates) {
  if (!out.empty() && sameMoment(out.back().marker.time, marker.time)) {
    Placed &before = out.back();
    if (imported) {
      if (keepsStates) keepState(before.marker, marker);
      if (!before.imported) keepDetails(before.marker, marker);
      before = {std::move(marker), true};
      return;
    }
    if (before.imported) {
      if (keepsStates) keepState(marker, before.marker);
      keepDetails(marker, before.marker);
      return;
    }
  }
  out.push_back({std::move(marker), imported});
}

// A hot key an imported marker holds is taken from every other marker.
void settleKeys(std::vector<Placed> &placed) {
  std::map<int, std::size_t> holder;
  for (std::size_t index = 0; index < placed.size(); ++index)
    if (placed[index].imported && placed[index].marker.key != 0)
      holder[placed[index].marker.key] = index;
  for (std::size_t index = 0; index < placed.size(); ++index) {
    const auto found = holder.find(placed[index].marker.key);
    if (found != holder.end() && found->second != index) placed[index].marker.key = 0;
  }
}

void mergeInto(Group &group, std::vector<Marker> incoming, bool keepsStates) {
  std::stable_sort(group.markers.begin(), group.markers.end(), earlier);
  std::stable_sort(incoming.begin(), incoming.end(), earlier);
  std::vector<Placed> placed;
  placed.reserve(group.markers.size() + incoming.size());
  auto existing = group.markers.begin();
  for (Marker &marker : incoming) {
    for (; existing != group.markers.end() && !earlier(marker, *existing); ++existing)
      take(placed, std::move(*existing), false, keepsStates);
    take(placed, std::move(marker), true, keepsStates);
  }
  for (; existing != group.markers.end(); ++existing)
    take(placed, std::move(*existing), false, keepsStates);
  settleKeys(placed);
  group.markers.clear();
  for (Placed &one : placed) group.markers.push_back(std::move(one.marker));
}

// The group a marker goes into, named as the block can hold it.
std::string groupOf(const ImportedMarker &marker, const Placement &placement) {
  if (!placement.group.empty()) return blockName(placement.group);
  if (marker.group.empty())
    throw InputError(marker.line, "the marker names no group (give the import a --group)");
  return blockName(marker.group);
}

// A scene in its start state, one empty group "Default": the import's
// first group takes that group's place, as a block the module loads does.
void takeStartGroup(MarkerSet &set, const std::vector<std::string> &targets) {
  const bool start = set.groups.size() == 1 && set.groups[0].markers.empty() &&
                     set.groups[0].name == "Default";
  if (start && !targets.empty()) set.groups[0].name = targets.front();
}

}  // namespace

std::vector<std::string> targetGroups(const ImportedMarkers &imported, const Placement &placement) {
  std::vector<std::string> names;
  const auto add = [&](const std::string &given) {
    const std::string name = blockName(given);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  if (!placement.group.empty()) add(placement.group);
  for (const std::string &name : placement.group.empty() ? imported.groups : names) add(name);
  for (const ImportedMarker &marker : imported.markers) add(groupOf(marker, placement));
  return names;
}

void placeImport(MarkerSet &set, const ImportedMarkers &imported, const Placement &placement) {
  takeStartGroup(set, targetGroups(imported, placement));
  std::map<std::string, std::vector<Marker>> incoming;
  for (const ImportedMarker &marker : imported.markers) {
    Marker made;
    made.name = marker.name;
    made.time = secondsOf(marker, placement);
    made.key = marker.key;
    made.enabled = marker.enabled;
    made.colour = marker.details.colour;
    made.length = marker.details.length;
    made.note = marker.details.note;
    incoming[groupOf(marker, placement)].push_back(std::move(made));
  }
  for (const std::string &name : targetGroups(imported, placement)) {
    if (set.find(name) == nullptr) set.groups.push_back({name, {}, 0});
    Group &group = *set.find(name);
    if (placement.replace) group.markers.clear();
    mergeInto(group, std::move(incoming[name]), !imported.givesStates);
  }
  if (!placement.group.empty() || imported.currentGroup.empty()) return;
  for (std::size_t index = 0; index < set.groups.size(); ++index)
    if (set.groups[index].name == blockName(imported.currentGroup)) {
      set.currentGroup = static_cast<int>(index);
      return;
    }
}

}  // namespace interchange
