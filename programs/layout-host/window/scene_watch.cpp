#include "window/scene_watch.h"

#include <string_view>
#include <utility>

namespace layouthost {

namespace {

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

SliderMarkers markersOf(const std::vector<std::string> &blocks, double framesPerSecond) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string &block : blocks) lines.push_back(linesOf(block));
  return sceneMarkers(lines, framesPerSecond);
}

}  // namespace

void SceneWatch::saved(tallyhost::Host &host) {
  read(host);
  saved_ = now_;
}

bool SceneWatch::read(tallyhost::Host &host) {
  SceneSnapshot now = SceneSnapshot::of(host);
  const double framesPerSecond = host.sceneInfo().framesPerSecond;
  const bool changed = now.blocks != now_.blocks || framesPerSecond != framesPerSecond_;
  now_ = std::move(now);
  if (!changed) return false;
  framesPerSecond_ = framesPerSecond;
  markers_ = markersOf(now_.blocks, framesPerSecond);
  return true;
}

}  // namespace layouthost
