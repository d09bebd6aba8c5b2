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

// The details with the length in seconds.
MarkerDetails detailsOf(const ImportedMarker &marker, bool lengthsInSeconds,
                        const Placement &placement) {
  MarkerDetails details = marker.details;
  if (!marker.time && !lengthsInSeconds) details.length /= placement.framesPerSecond;
  return details;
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

// Every imported marker lands.  Each may update one marker the group held
// at the same moment (the first unmatched one there), so markers of one
// file at one moment all stay, and merging the same file again changes
// nothing.  An updated marker keeps the colour, length and note the file
// does not give, and when the file gives no keys and enabled states
// (keepsStates) those it had.
void mergeInto(Group &group, std::vector<Marker> incoming, bool keepsStates) {
  std::vector<Marker> &existing = group.markers;
  std::stable_sort(existing.begin(), existing.end(), earlier);
  std::stable_sort(incoming.begin(), incoming.end(), earlier);
  std::vector<Placed> placed;
  placed.reserve(existing.size() + incoming.size());
  std::size_t next = 0;
  for (Marker &marker : incoming) {
    for (; next < existing.size() && earlier(existing[next], marker) &&
           !sameMoment(existing[next].time, marker.time);
         ++next)
      placed.push_back({std::move(existing[next]), false});
    if (next < existing.size() && sameMoment(existing[next].time, marker.time)) {
      if (keepsStates) keepState(existing[next], marker);
      keepDetails(existing[next], marker);
      ++next;
    }
    placed.push_back({std::move(marker), true});
  }
  for (; next < existing.size(); ++next) placed.push_back({std::move(existing[next]), false});
  settleKeys(placed);
  existing.clear();
  for (Placed &one : placed) existing.push_back(std::move(one.marker));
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
    const MarkerDetails details = detailsOf(marker, imported.lengthsInSeconds, placement);
    made.colour = details.colour;
    made.length = details.length;
    made.note = details.note;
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
