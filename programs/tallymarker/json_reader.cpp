// JSON: {"fps", "currentGroup", "groups": [{"name", "markers": [{"name",
// "time", "frame", "key", "enabled", "colour", "length", "note"}]}]}; a
// marker needs a time or a frame.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "detail_fields.h"
#include "formats.h"
#include "input_error.h"

namespace interchange {

namespace {

using Json = nlohmann::json;

int lineAt(std::string_view text, std::size_t byte) {
  byte = std::min(byte, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + byte, '\n'));
}

const Json *member(const Json &object, const char *name, const std::string &where) {
  if (!object.is_object()) throw InputError(0, where + " is not an object");
  const auto found = object.find(name);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::string text(const Json &object, const char *name, const std::string &where) {
  const Json *value = member(object, name, where);
  if (value == nullptr) return {};
  if (!value->is_string()) throw InputError(0, where + "." + name + " is not a text");
  return value->get<std::string>();
}

std::optional<double> number(const Json &object, const char *name, const std::string &where) {
  const Json *value = member(object, name, where);
  if (value == nullptr) return {};
  if (!value->is_number()) throw InputError(0, where + "." + name + " is not a number");
  return value->get<double>();
}

// A field that is missing or null, a colour or note "" and a length 0 give none.
void readDetails(const Json &json, const std::string &where, ImportedMarker &marker) {
  const auto colour = colourOfText(text(json, "colour", where));
  if (!colour)
    throw InputError(0, where + ".colour is not " + colourChoices() + " (or \"\" for none)");
  marker.details.colour = *colour;
  if (const auto length = number(json, "length", where)) {
    if (!isLength(*length)) throw InputError(0, where + ".length is not a number from 0 up");
    marker.details.length = *length;
  }
  marker.details.note = blockName(text(json, "note", where));
}

ImportedMarker markerOf(const Json &json, const std::string &group, const std::string &where) {
  ImportedMarker marker;
  marker.group = group;
  marker.name = blockName(text(json, "name", where));
  marker.time = number(json, "time", where);
  if (!marker.time) marker.frame = number(json, "frame", where);
  if (!marker.time && !marker.frame) throw InputError(0, where + " has neither a time nor a frame");
  if (const auto key = number(json, "key", where)) {
    if (*key < 0 || *key > 12 || *key != std::trunc(*key))
      throw InputError(0, where + ".key is not 1 to 12 (or 0 for none)");
    marker.key = static_cast<int>(*key);
  }
  if (const Json *enabled = member(json, "enabled", where)) {
    if (!enabled->is_boolean()) throw InputError(0, where + ".enabled is not true or false");
    marker.enabled = enabled->get<bool>();
  }
  readDetails(json, where, marker);
  return marker;
}

const Json &array(const Json &object, const char *name, const std::string &where) {
  const Json *value = member(object, name, where);
  if (value == nullptr || !value->is_array())
    throw InputError(0, where + "." + name + " is not a list");
  return *value;
}

}  // namespace

ImportedMarkers readJson(std::string_view source, const ReaderOptions &) {
  Json document;
  try {
    document = Json::parse(source.begin(), source.end());
  } catch (const Json::parse_error &error) {
    throw InputError(lineAt(source, error.byte == 0 ? 0 : error.byte - 1),
                     "not JSON: " + std::string(error.what()));
  } catch (const Json::exception &error) {  // such as a number too large for a double
    throw InputError(0, "not JSON that can be read: " + std::string(error.what()));
  }
  ImportedMarkers imported;
  imported.givesStates = true;
  imported.framesPerSecond = number(document, "fps", "the document");
  if (imported.framesPerSecond && !(*imported.framesPerSecond > 0))
    throw InputError(0, "fps is not above 0");
  imported.currentGroup = text(document, "currentGroup", "the document");
  const Json &groups = array(document, "groups", "the document");
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::string where = "groups[" + std::to_string(g) + "]";
    const std::string name = text(groups[g], "name", where);
    imported.groups.push_back(name);
    const Json &markers = array(groups[g], "markers", where);
    for (std::size_t m = 0; m < markers.size(); ++m)
      imported.markers.push_back(
          markerOf(markers[m], name, where + ".markers[" + std::to_string(m) + "]"));
  }
  return imported;
}

}  // namespace interchange
