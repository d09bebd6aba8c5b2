// When the window reads the scene after input: at once while reads are
// cheap, else once input has gone quiet, and while a key is held down at
// least every quarter of a second.
#include <gtest/gtest.h>

#include <vector>

#include "window/scene_read_pace.h"

namespace layouthost {
namespace {

using std::chrono::milliseconds;
using Clock = SceneReadPace::Clock;

TEST(WindowSceneReadPace, ACheapSceneIsReadAtOnceALargeOneWaits) {
  SceneReadPace pace;
  EXPECT_TRUE(pace.readsAtOnce());  // nothing read yet
  pace.read(std::chrono::microseconds{300});
  EXPECT_TRUE(pace.readsAtOnce());
  pace.read(std::chrono::microseconds{1000});
  EXPECT_FALSE(pace.readsAtOnce());
  pace.read(std::chrono::milliseconds{40});
  EXPECT_FALSE(pace.readsAtOnce());
  pace.read(std::chrono::microseconds{200});  // the scene became small again
  EXPECT_TRUE(pace.readsAtOnce());
}

// Input at the given times (ms); the times at which the read falls due.
TEST(WindowSceneReadPace, DueOnceInputGoesQuietAndWhileItKeepsComing) {
  const struct {
    const char *what;
    std::vector<int> inputs;
    std::vector<int> reads;
  } cases[] = {
      {"one key", {0}, {80}},
      {"presses spaced apart", {0, 300, 600}, {80, 380, 680}},
      {"a quick pair", {0, 50}, {130}},
      {"a key held down, repeating every 33 ms",
       {0, 33, 66, 99, 132, 165, 198, 231, 264, 297},
       {250, 377}},
      {"input just before the longest wait", {0, 70, 140, 210, 249}, {250}},
  };
  for (const auto &each : cases) {
    const Clock::time_point start{};
    SceneReadPace pace;
    std::vector<int> reads;
    size_t next = 0;
    for (int ms = 0; ms <= 1000; ++ms) {
      const Clock::time_point now = start + milliseconds{ms};
      if (next < each.inputs.size() && each.inputs[next] == ms) {
        pace.inputCame(now);
        ++next;
      }
      if (pace.pending()) {
        EXPECT_EQ(pace.untilDue(now) == milliseconds{0}, pace.due(now)) << each.what << " " << ms;
      }
      if (!pace.due(now)) continue;
      reads.push_back(ms);
      pace.settled();
    }
    EXPECT_EQ(reads, each.reads) << each.what;
  }
}

TEST(WindowSceneReadPace, TheWaitEndsWhenTheReadIsDue) {
  SceneReadPace pace;
  const Clock::time_point start{};
  EXPECT_FALSE(pace.pending());
  pace.inputCame(start);
  EXPECT_TRUE(pace.pending());
  EXPECT_EQ(pace.untilDue(start), SceneReadPace::quiet);
  EXPECT_EQ(pace.untilDue(start + std::chrono::microseconds{79500}), milliseconds{1});
  EXPECT_FALSE(pace.due(start + std::chrono::microseconds{79500}));
  EXPECT_TRUE(pace.due(start + SceneReadPace::quiet));
  pace.settled();
  EXPECT_FALSE(pace.pending());
  EXPECT_FALSE(pace.due(start + SceneReadPace::quiet));
}

}  // namespace
}  // namespace layouthost
