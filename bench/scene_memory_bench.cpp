// The peak memory of a user's load and save of a scene whose master holds a
// group of markers at i / 29.97 seconds: the built layout-host run once as
// its own process with a script that saves the scene it was given (counter
// peakMB), beside the same run on a scene without markers (baseMB: the
// program and the module).
#include <fstream>
#include <string>

#include "bench_scene.h"
#include "program_peak.h"

namespace {

const std::string script = bench::temporaryPath("tallymarker_bench_memory_save.tlh");
const std::string savedPath = bench::temporaryPath("tallymarker_bench_memory_saved.lws");

double peakOfSaving(const std::string &scene) {
  std::ofstream(script) << "@save " << savedPath << "\n";
  return bench::peakMegabytes(LAYOUT_HOST_PATH,
                              {"run", script, "--scene", scene, "--module", TALLYMARKER_MODULE_PATH,
                               "--out", bench::temporaryPath("")});
}

void loadAndSavePeakMemory(benchmark::State &state) {
  const std::string scene = bench::sceneWithMarkers(bench::shapeAtRate(state));
  double peak = 0;
  for (auto _ : state) {
    const double seconds = bench::secondsOf([&] { peak = peakOfSaving(scene); });
    state.SetIterationTime(seconds);
  }
  const double base = peakOfSaving(bench::sceneWithMarkers({0, 29.97}));
  if (peak == 0 || base == 0) state.SkipWithError("layout-host did not load and save the scene");
  state.counters["peakMB"] = peak;
  state.counters["baseMB"] = base;
}
BENCHMARK(loadAndSavePeakMemory)
    ->ArgNames({"markers", "fps100"})
    ->ArgsProduct({{1000, 100000, 1000000}, {2997}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
