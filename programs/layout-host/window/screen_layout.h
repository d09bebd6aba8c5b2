// Where the parts of the window go: the desktop the panels float on (the
// toolkit's screen), the timeline strip, the command line and the log.
#pragma once

#include "geometry.h"

namespace layouthost {

struct ScreenLayout {
  tallytoolkit::Rect desktop;
  tallytoolkit::Rect timeline;
  tallytoolkit::Rect commandLine;
  tallytoolkit::Rect log;

  int width() const { return desktop.width; }
  int height() const { return log.bottom(); }
};

constexpr int timelineHeight = 76;
constexpr int commandLineHeight = 24;
constexpr int logLines = 6;
constexpr int logHeight = logLines * 15 + 8;

inline ScreenLayout screenLayout(int width, int height) {
  const int desktopHeight = height - timelineHeight - commandLineHeight - logHeight;
  ScreenLayout layout;
  layout.desktop = {0, 0, width, desktopHeight};
  layout.timeline = {0, desktopHeight, width, timelineHeight};
  layout.commandLine = {0, layout.timeline.bottom(), width, commandLineHeight};
  layout.log = {0, layout.commandLine.bottom(), width, logHeight};
  return layout;
}

}  // namespace layouthost
