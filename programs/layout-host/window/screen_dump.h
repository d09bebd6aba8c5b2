// Writing the window's own frame as a PNG picture, with a text file beside
// it (PATH.layout) that says where the window's parts, the open panels and
// their controls are.  The end-to-end test asks for it with SIGUSR1 and
// compares the picture with a screenshot of the real window.
#pragma once

#include <string>

#include "window/screen_layout.h"
#include "window/timeline_strip.h"
#include "toolkit.h"

namespace layouthost {

// From now on SIGUSR1 asks for a dump.
void watchDumpSignal();
// Whether a dump was asked for since the last call.
bool dumpRequested();

struct ScreenDump {
  const tallytoolkit::Canvas &frame;
  const ScreenLayout &layout;
  const Timeline &timeline;
  tallytoolkit::Toolkit &toolkit;
  const std::string &promptText;
  std::string keyboardOwner;
  tallytoolkit::Rect keysNote;  // where it shows
  size_t logTop;  // the first log line shown, from 0
  int tipMarker;  // the marker whose tip shows, -1 for none
  long framesDrawn;  // since the window opened, this dump's frame included
  long sceneReads;   // of what a save would write, after input
};

// Writes both files whole, each under a temporary name first, the picture
// last, so that a reader waiting for the picture finds both complete.
bool writeScreenDump(const ScreenDump &dump, const std::string &path, std::string &error);

}  // namespace layouthost
