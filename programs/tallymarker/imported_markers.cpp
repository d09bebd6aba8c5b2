/*
 * Holds the setters and text checks that turn raw fields into an imported marker. A position is
 * one number plus a tag saying seconds, frame or none, so the last setter called decides what the
 * marker is at. Length and note share a separate block, made by the first value that is not zero
 * or empty. A hot key or enabled text that cannot be read ends in an InputError with the caller's
 * line.
 */
#include "imported_markers.h"

#include <strings.h>

#include <algorithm>

#include "input_error.h"
#include "number_text.h"
#include "quoted_value.h"

namespace interchange {

std::string blockName(std::string name) {
  if (name.empty()) return name;  // as most notes and many names are
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  // In a name of blanks alone nothing is found, and min turns npos into the size, so the whole
  // name is erased.
  name.erase(0, std::min(name.find_first_not_of(' '), name.size()));
  return name;
}

void ImportedMarker::setTime(std::optional<double> seconds) {
  // An absent value also clears a position set earlier, whichever kind it was.
  moment_ = seconds.value_or(0);
  counts_ = seconds ? Moment::seconds : Moment::none;
}

void ImportedMarker::setFrame(std::optional<double> frame) {
  moment_ = frame.value_or(0);
  counts_ = frame ? Moment::frame : Moment::none;
}

const std::string &ImportedMarker::note() const {
  static const std::string none;
  return extras_ ? extras_->note : none;
}

ImportedMarker::Extras &ImportedMarker::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void ImportedMarker::setLength(double length) {
  // With a block already there, a zero is still written, or the old length would stay.
  if (length != 0 || extras_) extras().length = length;
}

void ImportedMarker::setNote(std::string note) {
  if (!note.empty() || extras_) extras().note = std::move(note);
}

std::string ImportedMarker::takeNote() {
  return extras_ ? std::move(extras_->note) : std::string();
}

ImportedMarker markerAt(double seconds, std::string name, int line) {
  ImportedMarker marker;
  marker.name = std::move(name);
  marker.setTime(seconds);
  marker.line = line;
  return marker;
}

ImportedMarker markerAtFrame(double frame, std::string name, int line) {
  ImportedMarker marker = markerAt(0, std::move(name), line);
  marker.setFrame(frame);
  return marker;
}

int readKey(std::string_view text, int line) {
  if (text.empty()) return 0;
  const auto key = tallyhost::parseWholeNumber(text);
  if (!key || *key < 0 || *key > 12)
    throw InputError(line,
                     "the key " + quotedValue(text) + " is not 1 to 12 (or empty or 0 for none)");
  return *key;
}

bool readEnabled(std::string_view text, int line) {
  if (text.empty()) return true;
  // strcasecmp needs a terminated string, which a string_view need not be.
  const std::string word(text);
  for (const char *yes : {"1", "yes", "true"})
    if (strcasecmp(word.c_str(), yes) == 0) return true;
  for (const char *no : {"0", "no", "false"})
    if (strcasecmp(word.c_str(), no) == 0) return false;
  throw InputError(line, "enabled must be 1, yes, true, 0, no or false, not " + quotedValue(text));
}

}  // namespace interchange
