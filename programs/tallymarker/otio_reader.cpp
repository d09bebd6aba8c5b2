// OpenTimelineIO's JSON: a Timeline.1 whose tracks, a Stack.1, hold
// Track.1s of Clip.1 and Clip.2, Gap.1, Transition.1 and nested Stack.1
// and Track.1 items.  Markers (Marker.1, Marker.2) sit on the stack, a
// track or an item, their marked range in that item's own time: on the
// timeline a marker stands at the item's position in its parent plus its
// time less the item's trimmed start, up through every parent.  A track
// places its items one after another (a transition takes no time); a
// stack places each at its start.
#include <algorithm>
#include <cmath>

#include "formats.h"
#include "input_error.h"
#include "json_fields.h"
#include "marker_colours.h"
#include "marker_set.h"
#include "quoted_value.h"
#include "saved_colours.h"

namespace interchange {

namespace {

constexpr int deepest = 64;  // nested compositions

std::string schemaOf(const Json &object, const std::string &where) {
  const std::string schema = text(object, "OTIO_SCHEMA", where);
  if (schema.empty()) throw InputError(0, where + " has no OTIO_SCHEMA");
  return schema;
}

void expectSchema(const Json &object, const std::string &where,
                  std::initializer_list<const char *> read) {
  const std::string schema = schemaOf(object, where);
  std::string names;
  for (const char *name : read) {
    if (schema == name) return;
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  throw InputError(0, where + " is " + quotedValue(schema) + ", which tallymarker does not read" +
                          " there (it reads " + names + ")");
}

// Seconds of a RationalTime.1.
double secondsOf(const Json &time, const std::string &where) {
  expectSchema(time, where, {"RationalTime.1"});
  const auto value = number(time, "value", where);
  const auto rate = number(time, "rate", where);
  if (!value || !rate || !std::isfinite(*value) || !(*rate > 0) || !std::isfinite(*rate))
    throw InputError(0, where + " needs a finite value and a rate above 0");
  return *value / *rate;
}

struct Range {
  double start = 0;
  double duration = 0;
};

std::optional<Range> rangeOf(const Json &object, const char *name, const std::string &where) {
  const Json *range = member(object, name, where);
  if (range == nullptr) return {};
  const std::string at = where + "." + name;
  expectSchema(*range, at, {"TimeRange.1"});
  const Json *start = member(*range, "start_time", at);
  const Json *duration = member(*range, "duration", at);
  if (start == nullptr || duration == nullptr)
    throw InputError(0, at + " needs a start_time and a duration");
  return Range{secondsOf(*start, at + ".start_time"), secondsOf(*duration, at + ".duration")};
}

// The range of a clip's media when the clip is not trimmed.
std::optional<Range> mediaRange(const Json &clip, const std::string &where) {
  if (schemaOf(clip, where) == "Clip.1") {
    const Json *media = member(clip, "media_reference", where);
    return media ? rangeOf(*media, "available_range", where + ".media_reference") : std::nullopt;
  }
  const std::string key = text(clip, "active_media_reference_key", where);
  const Json *media = member(clip, "media_references", where);
  const Json *active =
      media && media->is_object() && media->contains(key) ? &(*media)[key] : nullptr;
  if (active == nullptr || active->is_null()) return {};
  return rangeOf(*active, "available_range", where + ".media_references." + key);
}

// Where the item's own time begins: its trimmed start, or for a clip that
// is not trimmed its media's start.
double startOf(const Json &object, const std::string &where) {
  if (const auto trimmed = rangeOf(object, "source_range", where)) return trimmed->start;
  const std::string schema = schemaOf(object, where);
  if (schema != "Clip.1" && schema != "Clip.2") return 0;
  const auto media = mediaRange(object, where);
  return media ? media->start : 0;
}

class TimelineReader {
 public:
  explicit TimelineReader(ImportedMarkers &imported) : imported_(imported) {}

  // Reads the item's markers and its children's, the item's own time 0
  // being at `origin` on the timeline; gives the item's length.
  double item(const Json &object, const std::string &where, double origin, int depth) {
    if (depth > deepest) throw InputError(0, where + " is nested too deep");
    const std::string schema = schemaOf(object, where);
    const auto trimmed = rangeOf(object, "source_range", where);
    std::optional<double> length = trimmed ? std::optional(trimmed->duration) : std::nullopt;
    if (schema == "Stack.1" || schema == "Track.1") {
      const double composed = children(object, where, origin, depth, schema == "Track.1");
      length = length.value_or(composed);
    } else if (!length && schema != "Gap.1") {
      if (const auto media = mediaRange(object, where)) length = media->duration;
    }
    if (!length) throw InputError(0, where + " has no source_range, so its length is not known");
    markers(object, where, origin);
    return *length;
  }

  // Whether every marker gave our key and enabled state.
  bool givesStates() const { return statesGiven_ && !imported_.markers.empty(); }

 private:
  // The children of a stack or track; gives the composition's length.
  double children(const Json &object, const std::string &where, double origin, int depth,
                  bool inSequence) {
    const Json &list = array(object, "children", where);
    double at = 0, length = 0;
    for (std::size_t index = 0; index < list.size(); ++index) {
      const std::string place = where + ".children[" + std::to_string(index) + "]";
      expectSchema(list[index], place,
                   {"Track.1", "Stack.1", "Clip.1", "Clip.2", "Gap.1", "Transition.1"});
      if (schemaOf(list[index], place) == "Transition.1") continue;
      const double childOrigin = origin + at - startOf(list[index], place);
      const double duration = item(list[index], place, childOrigin, depth + 1);
      if (inSequence) at += duration;
      length = inSequence ? at : std::max(length, duration);
    }
    return length;
  }

  void markers(const Json &object, const std::string &where, double origin) {
    const Json *list = member(object, "markers", where);
    if (list == nullptr) return;
    if (!list->is_array()) throw InputError(0, where + ".markers is not a list");
    for (std::size_t index = 0; index < list->size(); ++index) {
      const std::string place = where + ".markers[" + std::to_string(index) + "]";
      imported_.markers.push_back(marker((*list)[index], place, origin));
    }
  }

  ImportedMarker marker(const Json &object, const std::string &where, double origin) {
    expectSchema(object, where, {"Marker.1", "Marker.2"});
    // Marker.1 named its range "range".
    const bool first = schemaOf(object, where) == "Marker.1";
    const auto range = rangeOf(object, first ? "range" : "marked_range", where);
    if (!range) throw InputError(0, where + " has no marked_range");
    ImportedMarker marker =
        markerAt(origin + range->start, blockName(text(object, "name", where)), 0);
    marker.setLength(std::max(range->duration, 0.0));
    marker.setColour(colourOfWord(text(object, "color", where)));
    marker.setNote(text(object, "comment", where));
    ours(object, where, marker);
    return marker;
  }

  // What our own writer keeps in the marker's metadata: the exact time
  // (unless the marker has moved since), our colour, the note, the key
  // and the enabled state.
  void ours(const Json &object, const std::string &where, ImportedMarker &marker) {
    const Json *metadata = member(object, "metadata", where);
    const Json *mine = metadata ? member(*metadata, "tallymarker", where + ".metadata") : nullptr;
    if (mine == nullptr) {
      statesGiven_ = false;
      return;
    }
    const std::string at = where + ".metadata.tallymarker";
    if (const auto time = number(*mine, "time", at); time && sameMoment(*time, *marker.time()))
      marker.setTime(time);
    // Our colour, unless the marker's colour word has changed since.
    const int colour = tallysaved::colourNamed(text(*mine, "colour", at));
    if (colourWord(colour, "BLUE") == text(object, "color", where)) marker.setColour(colour);
    if (marker.note().empty()) marker.setNote(text(*mine, "note", at));
    if (const auto key = number(*mine, "key", at)) {
      if (*key < 0 || *key > 12 || *key != std::trunc(*key))
        throw InputError(0, at + ".key is not 1 to 12 (or 0 for none)");
      marker.key = static_cast<int>(*key);
    }
    if (const Json *enabled = member(*mine, "enabled", at)) {
      if (!enabled->is_boolean()) throw InputError(0, at + ".enabled is not true or false");
      marker.enabled = enabled->get<bool>();
    }
  }

 private:
  ImportedMarkers &imported_;
  bool statesGiven_ = true;
};

}  // namespace

ImportedMarkers readOtio(std::string_view source, const ReaderOptions &) {
  const Json document = parseJson(source);
  if (!document.is_object() || !document.contains("OTIO_SCHEMA"))
    throw InputError(0, "the document is not an OpenTimelineIO file: it has no OTIO_SCHEMA");
  expectSchema(document, "the document", {"Timeline.1"});
  ImportedMarkers imported;
  TimelineReader reader(imported);
  const Json *tracks = member(document, "tracks", "the timeline");
  if (tracks != nullptr) {
    expectSchema(*tracks, "tracks", {"Stack.1"});
    reader.item(*tracks, "tracks", -startOf(*tracks, "tracks"), 0);
  }
  imported.givesStates = reader.givesStates();
  return imported;
}

}  // namespace interchange
