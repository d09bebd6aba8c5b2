// tallymarker's import and export of a group of markers, beside the host's
// own load and save of the scene that holds them: the goal is within twice
// the host's time at 1,000,000 markers.
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_scene.h"
#include "commands.h"

namespace {

namespace fs = std::filesystem;

std::string temporary(const std::string &name) {
  return (fs::temp_directory_path() / ("tallymarker_bench_" + name)).string();
}

// The markers of bench::sceneWithMarkers as a csv file.
std::string csvWithMarkers(long count) {
  const std::string path = temporary(std::to_string(count) + ".csv");
  std::ofstream file(path);
  file << "time,key\n";
  for (long second = 1; second <= count; ++second)
    file << second << (second == count ? ",1\n" : ",\n");
  return path;
}

std::string emptyScene() {
  const std::string path = temporary("empty.lws");
  std::ofstream(path) << "LWSC\n3\n\nFramesPerSecond " << bench::framesPerSecond << "\n";
  return path;
}

interchange::Options options(const std::string &scene) {
  interchange::Options chosen;
  chosen.modulePath = TALLYMARKER_MODULE_PATH;
  chosen.scene = scene;
  return chosen;
}

void hostLoadAndSave(benchmark::State &state) {
  const std::string scene = bench::sceneWithMarkers(bench::shapeOf(state));
  const std::string saved = temporary("host_saved.lws");
  for (auto _ : state) {
    auto host = bench::loadedHost(state);
    std::string error;
    if (!bench::loadScene(*host, scene, state) || !host->saveSceneAs(saved, error)) break;
  }
  state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(hostLoadAndSave)->Apply(bench::groupSizes);

void importCsv(benchmark::State &state) {
  interchange::Options import = options(emptyScene());
  import.input = csvWithMarkers(state.range(0));
  import.format = "csv";
  import.group = "Default";
  import.output = temporary("imported.lws");
  for (auto _ : state)
    if (interchange::runImport(import) != 0) state.SkipWithError("the import failed");
  state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(importCsv)->Apply(bench::groupSizes);

void exportCsv(benchmark::State &state) {
  interchange::Options exported = options(bench::sceneWithMarkers(bench::shapeOf(state)));
  exported.format = "csv";
  exported.output = temporary("exported.csv");
  for (auto _ : state)
    if (interchange::runExport(exported) != 0) state.SkipWithError("the export failed");
  state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(exportCsv)->Apply(bench::groupSizes);

}  // namespace

BENCHMARK_MAIN();
