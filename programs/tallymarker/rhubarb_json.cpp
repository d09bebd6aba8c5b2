#include <cmath>

#include "frame_time.h"
#include "input_error.h"
#include "json_fields.h"
#include "rhubarb_cues.h"

namespace interchange {

namespace {

// Seconds as the tool writes them, a number, or as some copies hold them, a text.
std::optional<double> secondsOf(const Json &cue, const char *name, const std::string &where) {
  const Json *value = member(cue, name, where);
  // An absent time is left to the caller: without a start the cue is an error, without an end it
  // has no length.
  if (value == nullptr) return {};
  std::optional<double> seconds;
  if (value->is_number()) seconds = value->get<double>();
  if (value->is_string()) seconds = readDecimal(value->get<std::string>());
  // A value that is neither number nor text has left seconds empty and fails here too.
  if (!seconds || !std::isfinite(*seconds))
    throw InputError(0, where + "." + name + " is not a time in seconds");
  return seconds;
}

}  // namespace

ImportedMarkers readRhubarbJson(std::string_view source, const ReaderOptions &options) {
  const Json document = parseJson(source);
  if (!document.is_object() || !document.contains("mouthCues"))
    throw InputError(0, "the document is not the lip-sync tool's JSON: it has no \"mouthCues\"");
  const Json &cues = array(document, "mouthCues", "the document");
  ImportedMarkers imported;
  for (std::size_t index = 0; index < cues.size(); ++index) {
    const std::string where = "mouthCues[" + std::to_string(index) + "]";
    const auto start = secondsOf(cues[index], "start", where);
    if (!start) throw InputError(0, where + " has no start");
    const std::string shape = text(cues[index], "value", where);
    if (shape.empty()) throw InputError(0, where + " has no value (its mouth shape)");
    addCue(imported, *start, secondsOf(cues[index], "end", where), shape, options, 0);
  }
  return imported;
}

}  // namespace interchange
