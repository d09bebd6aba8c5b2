#include "window/scene_read_pace.h"

#include <algorithm>

namespace layouthost {

void SceneReadPace::inputCame(Clock::time_point now) {
  if (!pending_) firstInput_ = now;
  pending_ = true;
  lastInput_ = now;
}

SceneReadPace::Clock::time_point SceneReadPace::dueAt() const {
  return std::min(lastInput_ + quiet, firstInput_ + longest);
}

std::chrono::milliseconds SceneReadPace::untilDue(Clock::time_point now) const {
  if (due(now)) return std::chrono::milliseconds{0};
  // Rounded up, so that a wait of that long finds it due.
  return std::chrono::ceil<std::chrono::milliseconds>(dueAt() - now);
}

}  // namespace layouthost
