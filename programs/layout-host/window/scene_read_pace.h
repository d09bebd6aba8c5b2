// When the window reads the scene again after input that may have changed
// it.  A read is a save pass of every master, whose cost grows with the
// scene: a scene whose last read was cheap is read at once, so that the
// tick of a new mark shows with its key; a larger one is read once input
// has gone quiet, and while input keeps coming (a key held down) at least
// every `longest`, so that its ticks are never held back for long.  The
// check for unsaved changes keeps the second pace for every scene.
#pragma once

#include <chrono>

namespace layouthost {

class SceneReadPace {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds quiet{80};
  static constexpr std::chrono::milliseconds longest{250};
  // A read that took less processor time than this is made at once.
  static constexpr std::chrono::microseconds cheap{1000};

  // Input came that may have changed the scene.
  void inputCame(Clock::time_point now);
  // A read was made, taking `cost` of processor time.
  void read(std::chrono::nanoseconds cost) { lastCost_ = cost; }
  bool readsAtOnce() const { return lastCost_ < cheap; }
  // Whether the input since the last settling waits for a read and the
  // unsaved check, and whether their time has come.
  bool pending() const { return pending_; }
  bool due(Clock::time_point now) const { return pending_ && now >= dueAt(); }
  // How long from `now` until they are due; zero when they are.
  std::chrono::milliseconds untilDue(Clock::time_point now) const;
  // The scene was read and checked: nothing waits.
  void settled() { pending_ = false; }

 private:
  Clock::time_point dueAt() const;

  bool pending_ = false;
  Clock::time_point firstInput_;  // since the last settling
  Clock::time_point lastInput_;
  std::chrono::nanoseconds lastCost_{0};
};

}  // namespace layouthost
