// Saving and loading a scene whose master holds a group of markers.
#include <filesystem>
#include <string>

#include "bench/bench_scene.h"

namespace {

void saveScene(benchmark::State &state) {
  auto host = bench::hostWithGroup(state);
  if (!host) return;
  const long count = state.range(0);
  const std::string path =
      (std::filesystem::temp_directory_path() / "tallymarker_bench_saved.lws").string();
  std::string error;
  for (auto _ : state) {
    if (!host->saveSceneAs(path, error)) state.SkipWithError(error.c_str());
  }
  state.SetItemsProcessed(count * state.iterations());
}
BENCHMARK(saveScene)->Apply(bench::groupSizes)->Complexity(benchmark::oN);

// Each load first takes the loaded scene's master away, as Layout does.
void loadScene(benchmark::State &state) {
  auto host = bench::loadedHost(state);
  const long count = state.range(0);
  const std::string path = bench::sceneWithMarkers(count);
  for (auto _ : state) {
    if (!bench::loadScene(*host, path, state)) break;
  }
  state.SetItemsProcessed(count * state.iterations());
  state.SetComplexityN(count);
}
BENCHMARK(loadScene)->Apply(bench::groupSizes)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
