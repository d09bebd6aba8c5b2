/*
 * Flattens the scene-wide values, master names and blocks into texts, so that two snapshots can be
 * compared for equality without looking at the host again.
 */
#include "window/saved_scene.h"

#include <cstdio>

namespace layouthost {

namespace {

// 17 significant digits tell any two different doubles apart, so even a tiny change of rate shows;
// 0.1 becomes 0.10000000000000001. The longest such text has 24 characters and fits the buffer.
std::string numberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string rangeText(const char *name, int first, int last, int step) {
  return std::string(name) + " " + std::to_string(first) + " " + std::to_string(last) + " " +
         std::to_string(step);
}

}  // namespace

SceneSnapshot SceneSnapshot::of(tallyhost::Host &host) {
  const SceneInfo &scene = host.sceneInfo();
  const InterfaceInfo &interface = host.interfaceInfo();
  SceneSnapshot snapshot;
  snapshot.settings = {
      rangeText("range", scene.renderFirstFrame, scene.renderLastFrame, scene.renderFrameStep),
      rangeText("preview", interface.previewFirstFrame, interface.previewLastFrame,
                interface.previewFrameStep),
      "fps " + numberText(scene.framesPerSecond),
      "frame " + std::to_string(host.currentFrame()),
  };
  for (int index = 0; index < host.masterCount(); ++index)
    snapshot.masterNames.push_back(host.masterServerName(index));
  snapshot.blocks = host.masterBlockTexts();
  return snapshot;
}

}  // namespace layouthost
