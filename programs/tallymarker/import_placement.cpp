#include "import_placement.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "input_error.h"

namespace interchange {

namespace {

// Ascending time, with a time that is not a number after all others, so
// that any time gives the sort a strict order.
bool earlier(const Marker &a, const Marker &b) {
  if (std::isnan(a.time)) return false;
  return std::isnan(b.time) || a.time < b.time;
}

double secondsOf(const ImportedMarker &marker, const Placement &placement) {
  double seconds = 0;
  if (const auto time = marker.time())
    seconds = *time;
  else if (const auto frame = marker.frame())
    seconds = *frame / placement.framesPerSecond;
  else
    throw InputError(marker.line, "the marker has neither a time nor a frame");
  seconds += placement.offsetFrames / placement.sceneFramesPerSecond;
  if (!std::isfinite(seconds)) throw InputError(marker.line, "the marker's time is not finite");
  return seconds;
}

// The length in seconds.
double lengthOf(const ImportedMarker &marker, bool lengthsInSeconds, const Placement &placement) {
  const double length = marker.length();
  return !marker.time() && !lengthsInSeconds ? length / placement.framesPerSecond : length;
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
void settleKeys(std::vector<Marker> &markers, const std::vector<bool> &imported) {
  std::map<int, std::size_t> holder;
  for (std::size_t index = 0; index < markers.size(); ++index)
    if (markers[index].key != 0 && imported[index]) holder[markers[index].key] = index;
  if (holder.empty()) return;
  for (std::size_t index = 0; index < markers.size(); ++index) {
    if (markers[index].key == 0) continue;
    const auto found = holder.find(markers[index].key);
    if (found != holder.end() && found->second != index) markers[index].key = 0;
  }
}

// Sorted stably; a list in order already (as most are) is left as it is.
void sortByTime(std::vector<Marker> &markers) {
  if (!std::is_sorted(markers.begin(), markers.end(), earlier))
    std::stable_sort(markers.begin(), markers.end(), earlier);
}

// Every imported marker lands.  Each may update one marker the group held
// at the same moment (the first unmatched one there), so markers of one
// file at one moment all stay, and merging the same file again changes
// nothing.  An updated marker keeps the colour, length and note the file
// does not give, and when the file gives no keys and enabled states
// (keepsStates) those it had.
void mergeInto(Group &group, std::vector<Marker> incoming, bool keepsStates) {
  std::vector<Marker> &existing = group.markers;
  sortByTime(incoming);
  if (existing.empty()) {
    // Nothing to match: the file's markers become the group's as they are.
    existing = std::move(incoming);
    settleKeys(existing, std::vector<bool>(existing.size(), true));
    return;
  }
  sortByTime(existing);
  std::vector<Marker> merged;
  std::vector<bool> imported;
  merged.reserve(existing.size() + incoming.size());
  imported.reserve(merged.capacity());
  const auto place = [&](Marker &marker, bool fromFile) {
    merged.push_back(std::move(marker));
    imported.push_back(fromFile);
  };
  std::size_t next = 0;
  for (Marker &marker : incoming) {
    for (; next < existing.size() && earlier(existing[next], marker) &&
           !sameMoment(existing[next].time, marker.time);
         ++next)
      place(existing[next], false);
    if (next < existing.size() && sameMoment(existing[next].time, marker.time)) {
      if (keepsStates) keepState(existing[next], marker);
      keepDetails(existing[next], marker);
      ++next;
    }
    place(marker, true);
  }
  for (; next < existing.size(); ++next) place(existing[next], false);
  settleKeys(merged, imported);
  existing = std::move(merged);
}

// The group a marker goes into, named as the block can hold it.
std::string groupOf(const ImportedMarker &marker, const ImportedMarkers &imported,
                    const Placement &placement) {
  if (!placement.group.empty()) return blockName(placement.group);
  if (marker.group < 0 || imported.groups[marker.group].empty())
    throw InputError(marker.line, "the marker names no group (give the import a --group)");
  return blockName(imported.groups[marker.group]);
}

// A scene in its start state, one empty group "Default": the import's
// first group takes that group's place, as a block the module loads does.
void takeStartGroup(MarkerSet &set, const std::vector<std::string> &targets) {
  const bool start =
      set.groups.size() == 1 && set.groups[0].markers.empty() && set.groups[0].name == "Default";
  if (start && !targets.empty()) set.groups[0].name = targets.front();
}

// Calls each(group, first, last) for every run of imported markers of one
// group, the group named as the block can hold it: a file's markers come
// in such runs, and a run's group is named once.
template <typename Imported, typename EachRun>
void forEachRun(Imported &imported, const Placement &placement, EachRun &&each) {
  auto &markers = imported.markers;
  if (!placement.group.empty()) {
    // Every marker goes into the group the import names: one run.
    if (!markers.empty()) each(blockName(placement.group), markers.begin(), markers.end());
    return;
  }
  for (auto first = markers.begin(); first != markers.end();) {
    const auto last = std::find_if(first, markers.end(), [&](const ImportedMarker &marker) {
      return marker.group != first->group;
    });
    each(groupOf(*first, imported, placement), first, last);
    first = last;
  }
}

// The imported markers by the group they go into, each marker's time and
// length in seconds; each group's list takes its room at once, and the
// file's markers are let go as they are taken.
std::map<std::string, std::vector<Marker>> byGroup(ImportedMarkers &imported,
                                                   const Placement &placement) {
  std::map<std::string, std::vector<Marker>> incoming;
  std::map<std::string, std::size_t> sizes;
  forEachRun(imported, placement, [&](const std::string &group, auto first, auto last) {
    sizes[group] += last - first;
  });
  for (const auto &[group, size] : sizes) incoming[group].reserve(size);
  forEachRun(imported, placement, [&](const std::string &group, auto first, auto last) {
    std::vector<Marker> &into = incoming[group];
    for (; first != last; ++first) {
      Marker &made = into.emplace_back();
      made.time = secondsOf(*first, placement);
      made.name = std::move(first->name);
      made.key = first->key;
      made.enabled = first->enabled;
      made.colour = first->colour();
      made.length = lengthOf(*first, imported.lengthsInSeconds, placement);
      made.note = first->takeNote();
    }
  });
  imported.markers = std::vector<ImportedMarker>();  // "= {}" would keep its room
  return incoming;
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
  forEachRun(imported, placement, [&](const std::string &group, auto, auto) { add(group); });
  return names;
}

void placeImport(MarkerSet &set, ImportedMarkers imported, const Placement &placement) {
  const std::vector<std::string> targets = targetGroups(imported, placement);
  takeStartGroup(set, targets);
  auto incoming = byGroup(imported, placement);
  for (const std::string &name : targets) {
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
