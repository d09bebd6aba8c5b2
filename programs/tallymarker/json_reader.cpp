// JSON: {"fps", "currentGroup", "groups": [{"name", "markers": [{"name",
// "time", "frame", "key", "enabled", "colour", "length", "note"}]}]}; a
// marker needs a time or a frame.
#include <cmath>

#include "detail_fields.h"
#include "formats.h"
#include "input_error.h"
#include "json_fields.h"

namespace interchange {

namespace {

// A field that is missing or null, a colour or note "" and a length 0 give none.
void readDetails(const Json &json, const std::string &where, ImportedMarker &marker) {
  // A missing colour comes back from text as "", so it takes the same path as one written empty.
  const auto colour = colourOfText(text(json, "colour", where));
  if (!colour)
    throw InputError(0, where + ".colour is not " + colourChoices() + " (or \"\" for none)");
  marker.setColour(*colour);
  if (const auto length = number(json, "length", where)) {
    if (!isLength(*length)) throw InputError(0, where + ".length is not a number from 0 up");
    marker.setLength(*length);
  }
  marker.setNote(blockName(text(json, "note", where)));
}

ImportedMarker markerOf(const Json &json, int group, const std::string &where) {
  ImportedMarker marker;
  marker.group = group;
  marker.name = blockName(text(json, "name", where));
  marker.setTime(number(json, "time", where));
  // A time wins over a frame: when both are given, the frame is not even read. A time of 0 counts
  // as given, since the optional is tested and not its value.
  if (!marker.time()) marker.setFrame(number(json, "frame", where));
  if (!marker.time() && !marker.frame())
    throw InputError(0, where + " has neither a time nor a frame");
  if (const auto key = number(json, "key", where)) {
    // Tested while still a double, so 2.5 is refused instead of being cut to 2, and a number too
    // large for an int never reaches the cast.
    if (*key < 0 || *key > 12 || *key != std::trunc(*key))
      throw InputError(0, where + ".key is not 1 to 12 (or 0 for none)");
    marker.key = static_cast<int>(*key);
  }
  if (const Json *enabled = member(json, "enabled", where)) {
    // Only JSON's own true and false will do; 1 or "yes" is refused. A missing member leaves the
    // marker enabled.
    if (!enabled->is_boolean()) throw InputError(0, where + ".enabled is not true or false");
    marker.enabled = enabled->get<bool>();
  }
  readDetails(json, where, marker);
  return marker;
}

// Other programs' JSON, by a member only theirs has.
struct OtherJson {
  const char *member;
  const char *what;
  const char *format;
};

constexpr OtherJson otherJson[] = {
    {"OTIO_SCHEMA", "an OpenTimelineIO file", "otio"},
    {"mouthCues", "the lip-sync tool's JSON output", "rhubarb"},
};

// What a document without our "groups" is, as far as it can be told.
std::string notOurs(const Json &document) {
  const std::string ours = "not tallymarker's json, which holds a \"groups\" list";
  if (!document.is_object())
    return "the document is " + std::string(document.type_name()) + ", " + ours;
  // The first entry found decides, so a document holding both members is named by the earlier one.
  for (const OtherJson &other : otherJson)
    if (document.contains(other.member))
      return std::string("the document is ") + other.what + ", " + ours +
             ": import it with --from " + other.format;
  return "the document is " + ours;
}

}  // namespace

// Parses the whole document first, then walks groups and markers in file order, building a place
// such as groups[1].markers[0] for messages. The first fault ends the import, so a result is
// returned only when every field could be read.
ImportedMarkers readJson(std::string_view source, const ReaderOptions &) {
  const Json document = parseJson(source);
  ImportedMarkers imported;
  // Set for the whole file, whatever fields a marker has: one without them brings key 0 and
  // enabled.
  imported.givesStates = true;
  imported.lengthsInSeconds = true;
  // Comes before any member is read, so that a list or another program's file gets the fuller
  // message of notOurs.
  if (!document.is_object() || !document.contains("groups")) throw InputError(0, notOurs(document));
  imported.framesPerSecond = number(document, "fps", "the document");
  if (imported.framesPerSecond && !(*imported.framesPerSecond > 0))
    throw InputError(0, "fps is not above 0");
  imported.currentGroup = text(document, "currentGroup", "the document");
  const Json &groups = array(document, "groups", "the document");
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::string where = "groups[" + std::to_string(g) + "]";
    const std::string name = text(groups[g], "name", where);
    // Added for every group, even one with no markers or a name seen before, because a marker's
    // group is its index g in this list.
    imported.groups.push_back(name);
    const Json &markers = array(groups[g], "markers", where);
    for (std::size_t m = 0; m < markers.size(); ++m)
      imported.markers.push_back(
          markerOf(markers[m], static_cast<int>(g), where + ".markers[" + std::to_string(m) + "]"));
  }
  return imported;
}

}  // namespace interchange
