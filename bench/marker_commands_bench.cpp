// Marking into and jumping through a group of markers with the module's
// Layout commands, as the host's command line runs them.
#include <string>

#include "bench_scene.h"

namespace {

// The time halfway between two markers in the middle of the group.
double middleGap(const bench::SceneShape &shape) {
  return (static_cast<double>(shape.count / 2) + 0.5) / shape.framesPerSecond;
}

// One mark at `time`; the unmark that restores the group is not timed.
void timeMarks(benchmark::State &state, double time) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  host->setCurrentTime(time);
  for (auto _ : state) {
    host->runCommand("RX-D_MarkFrame");
    state.PauseTiming();
    host->runCommand("RX-D_UnmarkFrame");
    state.ResumeTiming();
  }
}

// A new marker between two markers in the middle of the group.
void markIntoGroup(benchmark::State &state) {
  timeMarks(state, middleGap(bench::shapeOf(state)));
}
BENCHMARK(markIntoGroup)->Apply(bench::groupSizes)->Complexity();

// A new marker one frame after the last.
void markAfterLast(benchmark::State &state) {
  const bench::SceneShape shape = bench::shapeOf(state);
  timeMarks(state, bench::markerTime(shape, shape.count + 1));
}
BENCHMARK(markAfterLast)->Apply(bench::groupSizes)->Complexity();

// Unmarking a marker in the middle of the group; the mark that puts it
// back is not timed.
void unmarkInGroup(benchmark::State &state) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  host->setCurrentTime(middleGap(bench::shapeOf(state)));
  host->runCommand("RX-D_MarkFrame");
  for (auto _ : state) {
    host->runCommand("RX-D_UnmarkFrame");
    state.PauseTiming();
    host->runCommand("RX-D_MarkFrame");
    state.ResumeTiming();
  }
}
BENCHMARK(unmarkInGroup)->Apply(bench::groupSizes)->Complexity();

// A new scene marked at its first state.range(0) frames, one MarkFrame
// after the other, as an animator marks while stepping through the scene.
void addMarkersOneByOne(benchmark::State &state) {
  auto host = bench::loadedHost(state);
  const bench::SceneShape shape = bench::shapeOf(state);
  for (auto _ : state) {
    state.PauseTiming();
    host->clearScene();
    host->sceneInfo().framesPerSecond = shape.framesPerSecond;
    state.ResumeTiming();
    for (long index = 1; index <= shape.count; ++index) {
      host->setCurrentTime(bench::markerTime(shape, index));
      host->runCommand("RX-D_MarkFrame");
    }
  }
  if (host->describeMaster(0).find("with " + std::to_string(shape.count) + " Enabled") ==
      std::string::npos)
    state.SkipWithError("the markers were not all added");
  state.SetItemsProcessed(shape.count * state.iterations());
  state.SetComplexityN(shape.count);
}
BENCHMARK(addMarkersOneByOne)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity();

// Next and previous marker in turn, from the middle of the group.
void jumpToNeighbours(benchmark::State &state) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  const bench::SceneShape shape = bench::shapeOf(state);
  host->setCurrentTime(bench::markerTime(shape, shape.count / 2));
  host->runCommand("RX-D_MarkFrame");  // selects the marker there
  for (auto _ : state) {
    host->runCommand("RX-D_JumpToNextMarker");
    host->runCommand("RX-D_JumpToPreviousMarker");
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(jumpToNeighbours)->Apply(bench::groupSizes)->Complexity();

// The jump to a slot whose marker is the last of the group.
void jumpToKey(benchmark::State &state) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  for (auto _ : state) host->runCommand("RX-D_JumpToMarker1");
}
BENCHMARK(jumpToKey)->Apply(bench::groupSizes)->Complexity();

// The master's line in the host's master list.
void describeMaster(benchmark::State &state) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  for (auto _ : state) benchmark::DoNotOptimize(host->describeMaster(0));
}
BENCHMARK(describeMaster)->Apply(bench::groupSizes)->Complexity();

}  // namespace

BENCHMARK_MAIN();
