// tallymarker's import and export of a group of markers, beside the host's
// own load and save of the scene that holds them, at frame times of a 29.97
// frames per second timeline (17 significant digits, as users' times are):
// the goal is import within 1.2 and export within 1.0 times the host's time
// at 1,000,000 markers, each under 250 MB at its peak (peakMB: one run of
// the built program).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_scene.h"
#include "commands.h"
#include "number_text.h"
#include "program_peak.h"

namespace {

namespace fs = std::filesystem;

// The scenes' shape: state.range(0) markers at i / 29.97 seconds.
bench::SceneShape realisticShape(const benchmark::State &state) {
  return {state.range(0), 29.97};
}

std::string temporary(const std::string &name) {
  return (fs::temp_directory_path() / ("tallymarker_bench_" + name)).string();
}

// The markers of bench::sceneWithMarkers(realisticShape) as a csv file.
std::string csvWithMarkers(const bench::SceneShape &shape) {
  const std::string path = temporary(std::to_string(shape.count) + "_2997.csv");
  std::ofstream file(path);
  file << "time,key\n";
  for (long index = 1; index <= shape.count; ++index)
    file << tallyhost::formatNumber(bench::markerTime(shape, index))
         << (index == shape.count ? ",1\n" : ",\n");
  return path;
}

std::string emptyScene() {
  const std::string path = temporary("empty.lws");
  std::ofstream(path) << "LWSC\n3\n\nFramesPerSecond 29.97\n";
  return path;
}

interchange::Options options(const std::string &scene) {
  interchange::Options chosen;
  chosen.modulePath = TALLYMARKER_MODULE_PATH;
  chosen.scene = scene;
  return chosen;
}

// The peak memory of the built tallymarker run once with the arguments.
double peakOfProgram(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"--module", TALLYMARKER_MODULE_PATH});
  return bench::peakMegabytes(TALLYMARKER_PROGRAM_PATH, arguments);
}

void hostLoadAndSave(benchmark::State &state) {
  const std::string scene = bench::sceneWithMarkers(realisticShape(state));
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
  import.input = csvWithMarkers(realisticShape(state));
  import.format = "csv";
  import.group = "Default";
  import.output = temporary("imported.lws");
  for (auto _ : state)
    if (interchange::runImport(import) != 0) state.SkipWithError("the import failed");
  state.SetItemsProcessed(state.range(0) * state.iterations());
  state.counters["peakMB"] = peakOfProgram({"import", "--from", "csv", "--group", "Default", "-o",
                                            import.output, import.scene, import.input});
}
BENCHMARK(importCsv)->Apply(bench::groupSizes);

void exportCsv(benchmark::State &state) {
  interchange::Options exported = options(bench::sceneWithMarkers(realisticShape(state)));
  exported.format = "csv";
  exported.output = temporary("exported.csv");
  for (auto _ : state)
    if (interchange::runExport(exported) != 0) state.SkipWithError("the export failed");
  state.SetItemsProcessed(state.range(0) * state.iterations());
  state.counters["peakMB"] =
      peakOfProgram({"export", "--to", "csv", "-o", exported.output, exported.scene});
}
BENCHMARK(exportCsv)->Apply(bench::groupSizes);

}  // namespace

BENCHMARK_MAIN();
