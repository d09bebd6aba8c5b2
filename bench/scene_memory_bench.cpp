// The peak memory of the host's load and save of a scene whose master holds
// a group of markers at i / 29.97 seconds.  Each run is a child process of
// its own, so that its peak resident size is the load and save alone: the
// counter peakMB, beside baseMB, the peak of a child that only loads the
// module (the benchmark program as it was forked, and the module).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "bench_scene.h"

namespace {

const std::string savedPath = bench::temporaryPath("tallymarker_bench_memory_saved.lws");

// The peak resident size in MB of a child that runs the work with a host
// that has the module loaded; none when the child fails.
template <typename Work>
std::optional<double> peakMegabytesOf(Work &&work) {
  const pid_t child = ::fork();
  if (child == 0) {
    tallyhost::Host host;
    std::string error;
    ::_exit(host.loadModule(TALLYMARKER_MODULE_PATH, error) && work(host, error) ? 0 : 1);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return std::nullopt;
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void loadAndSavePeakMemory(benchmark::State &state) {
  const std::string scene = bench::sceneWithMarkers(bench::shapeAtRate(state));
  std::optional<double> peak;
  std::optional<double> base;
  for (auto _ : state) {
    const double seconds = bench::secondsOf([&] {
      peak = peakMegabytesOf([&](tallyhost::Host &host, std::string &error) {
        return host.loadScene(scene, error) && host.saveSceneAs(savedPath, error);
      });
    });
    state.SetIterationTime(seconds);
    base = peakMegabytesOf([](tallyhost::Host &, std::string &) { return true; });
    if (!peak || !base) state.SkipWithError("the load or the save failed");
  }
  state.counters["peakMB"] = peak.value_or(0);
  state.counters["baseMB"] = base.value_or(0);
}
BENCHMARK(loadAndSavePeakMemory)
    ->ArgNames({"markers", "fps100"})
    ->ArgsProduct({{1000, 100000, 1000000}, {2997}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
