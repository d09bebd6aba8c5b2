// The current group's markers as the window learns them: from the lines a
// master saves (its block), never from module code.  A block holds groups
// ("Group {" ... "}") of markers ("Marker {" with Name, Key, Time in seconds
// and Enabled lines) and "CurrentGroup N", counted from 0.
#pragma once

#include <string>
#include <vector>

namespace layouthost {

struct SliderMarker {
  double frame = 0;  // the marker's time times the frames per second
  double seconds = 0;
  std::string name;
  int key = 0;  // 0: no hot key
  bool enabled = false;
};

struct SliderMarkers {
  bool present = false;  // a master's block holds groups
  std::string groupName;
  std::vector<SliderMarker> markers;  // in time order
};

SliderMarkers readSliderMarkers(const std::vector<std::string> &block, double framesPerSecond);
// The markers of the first block that holds groups.
SliderMarkers sceneMarkers(const std::vector<std::vector<std::string>> &blocks,
                           double framesPerSecond);

// The text a click on a marker evaluates: "GoToFrame 12", with the frame as
// "%g" writes it when that reads back exactly, otherwise in the fewest
// significant digits (up to 17) that do.
std::string goToFrameText(double frame);

}  // namespace layouthost
