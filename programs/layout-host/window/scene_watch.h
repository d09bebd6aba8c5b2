// What the window knows of the scene between inputs: what a save would
// write (read in one pass of the masters' saves after input that can change
// it), the current group's markers for the slider, read again from the
// blocks only when their bytes changed, and what the scene file holds.
#pragma once

#include <cstdint>

#include "window/saved_scene.h"
#include "window/slider_markers.h"
#include "host.h"

namespace layouthost {

class SceneWatch {
 public:
  // What a save would write now is what the scene file holds.
  void saved(tallyhost::Host &host);
  // What was read last is what the scene file holds.
  void takeAsSaved() { saved_ = now_; }
  // What a save would write now; true when the slider's markers changed.
  bool read(tallyhost::Host &host);
  // Whether what was read last differs from what the scene file holds.
  bool unsaved() const { return !(now_ == saved_); }
  const SliderMarkers &markers() const { return markers_; }
  // Counts the readings of the markers: a new one each time they are read again.
  uint64_t markersReading() const { return markersReading_; }

 private:
  SceneSnapshot saved_;
  SceneSnapshot now_;
  double framesPerSecond_ = 0;  // of the markers read
  SliderMarkers markers_;
  uint64_t markersReading_ = 0;
};

}  // namespace layouthost
