// The current group's markers as the window learns them: from the lines a
// master saves (its block), read as the module reads them
// (saved_block_reader.h), never from module code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace layouthost {

struct SliderMarker {
  double frame = 0;  // the marker's time times the frames per second
  double seconds = 0;
  std::string name;
  int key = 0;  // 0: no hot key
  bool enabled = false;
  int colour = 0;     // 0 for none, else 1 to 16 (marker_palette.h)
  double length = 0;  // seconds; 0 for a marker at one moment
  std::string note;
};

// A marker of another group than the current one.
struct OtherMarker {
  double frame = 0;
  size_t group = 0;  // its group's index, from 0
};

struct SliderMarkers {
  bool present = false;  // a block the module would load, holding groups
  std::string groupName;
  std::vector<SliderMarker> markers;  // in time order
  size_t currentGroup = 0;
  std::vector<OtherMarker> others;  // the other groups' markers, in frame order
};

// From the block as one text of lines each ended by "\n", as a save writes it.
SliderMarkers readSliderMarkers(std::string_view block, double framesPerSecond);
// The markers of the first block the module would load that holds groups.
SliderMarkers sceneMarkers(const std::vector<std::string> &blocks, double framesPerSecond);

// The text a click on a marker evaluates: "GoToFrame 12", with the frame as
// "%g" writes it when that reads back exactly, otherwise in the fewest
// significant digits (up to 17) that do.
std::string goToFrameText(double frame);

}  // namespace layouthost
