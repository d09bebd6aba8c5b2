// What a reader takes from another program's file, before it is placed in
// the scene: each marker's time in seconds or its frame, and where it was.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame_time.h"

namespace interchange {

struct ImportedMarker {
  std::string name;
  int line = 0;
  int key = 0;
  int group = -1;  // its index in the file's `groups`; none: the group the import names
  bool enabled = true;

  // Its time in seconds, or else its frame at the import's frame rate: a
  // marker is at one or the other, or at none until a reader sets it.
  std::optional<double> time() const {
    return counts_ == Moment::seconds ? std::optional(moment_) : std::nullopt;
  }
  std::optional<double> frame() const {
    return counts_ == Moment::frame ? std::optional(moment_) : std::nullopt;
  }
  void setTime(std::optional<double> seconds);
  void setFrame(std::optional<double> frame);

  // None (0, 0 and empty): a marker the import updates keeps its own.  The
  // colour is 0 or 1 to 16 (saved_colours.h); the length is in frames when
  // the marker is at a frame, unless lengthsInSeconds.
  int colour() const { return colour_; }
  double length() const { return extras_ ? extras_->length : 0; }
  const std::string &note() const;
  void setColour(int colour) { colour_ = static_cast<unsigned char>(colour); }
  void setLength(double length);
  void setNote(std::string note);
  // The note, leaving none here.
  std::string takeNote();

 private:
  // Few markers have a length or a note: a file's million markers keep
  // them out of line, and only those that have them.
  struct Extras {
    double length = 0;
    std::string note;
  };
  Extras &extras();

  // The small fields first, beside `enabled`, so that no padding follows them.
  enum class Moment : unsigned char { none, seconds, frame };
  Moment counts_ = Moment::none;
  unsigned char colour_ = 0;
  double moment_ = 0;
  std::unique_ptr<Extras> extras_;
};

// A marker of no group at a time in seconds, or at a frame of the import's rate.
ImportedMarker markerAt(double seconds, std::string name, int line);
ImportedMarker markerAtFrame(double frame, std::string name, int line);

struct ImportedMarkers {
  std::vector<ImportedMarker> markers;
  std::vector<std::string> groups;  // every group the file names, markers or not
  std::string currentGroup;         // when the file names one
  std::optional<double> framesPerSecond;
  // Whether each marker's key and enabled state come from the file; when
  // not, a marker the import updates keeps its own.
  bool givesStates = false;
  bool lengthsInSeconds = false;      // csv, json: at a frame or a time
  std::vector<std::string> warnings;  // lines passed over, for the user
};

// What some readers take beside the file's text.
struct ReaderOptions {
  bool regionEnds = false;                        // audacity: a region's end is a marker too
  bool words = false;                             // papagayo: each word is a marker too
  std::map<std::string, std::string> shapeNames;  // rhubarb: mouth shape to marker name
  TimecodeRate timecode;                          // edl
  long startFrame = 0;                            // edl: the timecode of time 0
};

// A name or note as the block can hold it: line breaks and tabs become
// blanks and leading blanks go, as the module would drop them.
std::string blockName(std::string name);
// A hot-key text: empty or 0 for none, else 1 to 12.
int readKey(std::string_view text, int line);
// An enabled text: empty, 1, yes or true, or 0, no or false.
bool readEnabled(std::string_view text, int line);

}  // namespace interchange
