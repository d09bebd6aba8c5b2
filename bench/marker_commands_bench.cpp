// Marking into and jumping through a group of markers with the module's
// Layout commands, as the host's command line runs them.
#include <string>

#include "bench/bench_scene.h"

namespace {

// One mark between two markers in the middle of the group; the unmark that
// restores the group is not timed.
void markIntoGroup(benchmark::State &state) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  const long count = state.range(0);
  host->setCurrentTime(static_cast<double>(count / 2) + 0.5);
  for (auto _ : state) {
    host->runCommand("RX-D_MarkFrame");
    state.PauseTiming();
    host->runCommand("RX-D_UnmarkFrame");
    state.ResumeTiming();
  }
}
BENCHMARK(markIntoGroup)->Apply(bench::groupSizes)->Complexity(benchmark::oN);

// Unmarking the marker in the middle of the group; the mark that puts it
// back is not timed.
void unmarkInGroup(benchmark::State &state) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  const long count = state.range(0);
  host->setCurrentTime(static_cast<double>(count / 2) + 0.5);
  host->runCommand("RX-D_MarkFrame");
  for (auto _ : state) {
    host->runCommand("RX-D_UnmarkFrame");
    state.PauseTiming();
    host->runCommand("RX-D_MarkFrame");
    state.ResumeTiming();
  }
}
BENCHMARK(unmarkInGroup)->Apply(bench::groupSizes)->Complexity(benchmark::oN);

// Next and previous marker in turn, from the middle of the group.
void jumpToNeighbours(benchmark::State &state) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  const long count = state.range(0);
  host->setCurrentTime(static_cast<double>(count / 2));
  host->runCommand("RX-D_MarkFrame");  // selects the marker there
  for (auto _ : state) {
    host->runCommand("RX-D_JumpToNextMarker");
    host->runCommand("RX-D_JumpToPreviousMarker");
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(jumpToNeighbours)->Apply(bench::groupSizes)->Complexity(benchmark::o1);

// The jump to a slot whose marker is the last of the group.
void jumpToKey(benchmark::State &state) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  for (auto _ : state) host->runCommand("RX-D_JumpToMarker1");
}
BENCHMARK(jumpToKey)->Apply(bench::groupSizes)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
