/*
 * Compares each new snapshot of the scene with the last one to decide whether the markers are read
 * again.
 */
#include "window/scene_watch.h"

#include <utility>

namespace layouthost {

void SceneWatch::saved(tallyhost::Host &host) {
  read(host);
  takeAsSaved();
}

bool SceneWatch::read(tallyhost::Host &host) {
  SceneSnapshot now = SceneSnapshot::of(host);
  const double framesPerSecond = host.sceneInfo().framesPerSecond;
  const bool changed = now.blocks != now_.blocks || framesPerSecond != framesPerSecond_;
  // Stored even when nothing changed for the markers, since unsaved() compares whole snapshots.
  now_ = std::move(now);
  if (!changed) return false;
  framesPerSecond_ = framesPerSecond;
  markers_ = sceneMarkers(now_.blocks, framesPerSecond);
  ++markersReading_;
  return true;
}

}  // namespace layouthost
