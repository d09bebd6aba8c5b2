// Saving and loading a scene whose master holds a group of markers: through
// the host's scene files, by the module alone over plain file streams, and
// the raw baseline and the floor of the same text.  Every save and load
// reports its time as a ratio to the raw baseline (counter xRaw) and to the
// floor (counter xFloor), both measured in the same run: the raw baseline
// before the benchmark's iterations, the floor once beside each of them, so
// that both sides of xFloor see the machine as busy as the other does.
// rawDurableSave is
// the raw baseline saved as the host saves, flushed to the disk before and
// after its rename: its xRaw is the cost of those two fsyncs.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "bench_scene.h"
#include "floor_baseline.h"
#include "loaded_module.h"
#include "master_handler.h"

namespace {

const std::string savedPath = bench::temporaryPath("tallymarker_bench_saved.lws");
// The baselines write beside the saves they are compared with: the host
// would refuse to save over a file another program changed since its last
// save.
const std::string baselinePath = bench::temporaryPath("tallymarker_bench_baseline.lws");

// The raw baseline's seconds for one save or load, and the floor's work.
struct Baselines {
  double raw;
  std::function<void()> floor;
};

Baselines saveBaselines(const bench::SceneShape &shape) {
  return {bench::medianSecondsOf([&] { bench::writeRawScene(baselinePath, shape); }),
          [shape] { bench::writeFloorScene(baselinePath, shape); }};
}

Baselines loadBaselines(const std::string &path) {
  return {bench::medianSecondsOf([&] { benchmark::DoNotOptimize(bench::readRawScene(path)); }),
          [path] { benchmark::DoNotOptimize(bench::readFloorScene(path)); }};
}

// Times each iteration by hand, so that the reported time and the ratios to
// the baselines come from the same measurements; `prepare` runs untimed
// before each iteration, the floor after it.
template <typename Work, typename Prepare = void (*)()>
void timeAgainstBaselines(
    benchmark::State &state, const Baselines &baselines, Work &&work, Prepare prepare = [] {}) {
  double total = 0;
  double floorTotal = 0;
  for (auto _ : state) {
    prepare();
    const double seconds = bench::secondsOf(work);
    state.SetIterationTime(seconds);
    total += seconds;
    floorTotal += bench::secondsOf(baselines.floor);
  }
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["xRaw"] = mean / baselines.raw;
  state.counters["xFloor"] = total / floorTotal;
  state.SetItemsProcessed(state.range(0) * state.iterations());
  state.SetComplexityN(state.range(0));
}

void sizes(benchmark::internal::Benchmark *benchmark) {
  bench::sizesAndRates(benchmark);
  benchmark->UseManualTime();
}

void rawSave(benchmark::State &state) {
  const bench::SceneShape shape = bench::shapeAtRate(state);
  timeAgainstBaselines(state, saveBaselines(shape),
                       [&] { bench::writeRawScene(savedPath, shape); });
}
BENCHMARK(rawSave)->Apply(sizes);

bool flushed(const char *path, int flags) {
  const int file = ::open(path, flags);
  const bool done = file >= 0 && ::fsync(file) == 0;
  if (file >= 0) ::close(file);
  return done;
}

// Written beside, the file fsynced, renamed over the scene, the folder fsynced.
bool writeDurableRawScene(const std::string &path, const bench::SceneShape &shape) {
  const std::string staged = path + ".staged";
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return bench::writeRawScene(staged, shape) && flushed(staged.c_str(), O_WRONLY) &&
         std::rename(staged.c_str(), path.c_str()) == 0 &&
         flushed(folder.c_str(), O_RDONLY | O_DIRECTORY);
}

void rawDurableSave(benchmark::State &state) {
  const bench::SceneShape shape = bench::shapeAtRate(state);
  timeAgainstBaselines(state, saveBaselines(shape), [&] {
    if (!writeDurableRawScene(savedPath, shape)) state.SkipWithError("the save failed");
  });
}
BENCHMARK(rawDurableSave)->Apply(sizes);

void rawLoad(benchmark::State &state) {
  const std::string path = bench::sceneWithMarkers(bench::shapeAtRate(state));
  timeAgainstBaselines(state, loadBaselines(path), [&] {
    if (bench::readRawScene(path).times != state.range(0)) state.SkipWithError("times missing");
  });
}
BENCHMARK(rawLoad)->Apply(sizes);

void floorSave(benchmark::State &state) {
  const bench::SceneShape shape = bench::shapeAtRate(state);
  timeAgainstBaselines(state, saveBaselines(shape),
                       [&] { bench::writeFloorScene(savedPath, shape); });
}
BENCHMARK(floorSave)->Apply(sizes);

void floorLoad(benchmark::State &state) {
  const std::string path = bench::sceneWithMarkers(bench::shapeAtRate(state));
  timeAgainstBaselines(state, loadBaselines(path), [&] {
    if (bench::readFloorScene(path).times != state.range(0)) state.SkipWithError("times missing");
  });
}
BENCHMARK(floorLoad)->Apply(sizes);

void saveScene(benchmark::State &state) {
  auto host = bench::hostWithGroup(state, bench::shapeAtRate(state));
  if (!host) return;
  std::string error;
  timeAgainstBaselines(state, saveBaselines(bench::shapeAtRate(state)), [&] {
    if (!host->saveSceneAs(savedPath, error)) state.SkipWithError(error.c_str());
  });
}
BENCHMARK(saveScene)->Apply(sizes);

// Each load first takes the loaded scene's master away, as Layout does.
void loadScene(benchmark::State &state) {
  auto host = bench::loadedHost(state);
  const std::string path = bench::sceneWithMarkers(bench::shapeAtRate(state));
  timeAgainstBaselines(state, loadBaselines(path), [&] { bench::loadScene(*host, path, state); });
}
BENCHMARK(loadScene)->Apply(sizes);

// The module's master without the host's scene files: its block is read
// from the scene file's text, read with one read() into fresh room as the
// floor reads it, line by line as the host hands it, and written line by
// line into one text that one write() saves, so that what is timed beside
// the floor is the module's own work.
class ModuleAlone {
 public:
  explicit ModuleAlone(benchmark::State &state) : host_(bench::loadedHost(state)) {
    const ServerEntry *server =
        host_->module() ? host_->module()->findServer("MasterHandler", "RX-D_TallyMarker")
                        : nullptr;
    local_.instance = &funcs_;
    local_.item = &items_;
    if (server == nullptr || server->activation(MASTER_HANDLER_VERSION, host_->globalLookup(),
                                                &local_, nullptr) != ACTIVATION_OK) {
      state.SkipWithError("the master handler did not activate");
      return;
    }
    const char *error = nullptr;
    instance_ = funcs_.createInstance(funcs_.hostData, host_.get(), &error);
  }
  ~ModuleAlone() {
    if (instance_ != nullptr) funcs_.destroyInstance(instance_);
  }
  ModuleAlone(const ModuleAlone &) = delete;
  ModuleAlone &operator=(const ModuleAlone &) = delete;

  bool ready() const { return instance_ != nullptr; }

  // The store back to its start state, as the last instance leaving makes it.
  void renew() {
    funcs_.destroyInstance(instance_);
    const char *error = nullptr;
    instance_ = funcs_.createInstance(funcs_.hostData, host_.get(), &error);
  }

  // Reads the block of the scene file's master entry; false on an error.
  bool load(const std::string &path) {
    TextLines lines;
    if (!bench::readWholeFile(path, lines.room)) return false;
    lines.text = lines.room.text();
    const std::size_t entry = lines.text.find("\nPlugin MasterHandler");
    if (entry == std::string_view::npos) return false;
    lines.at = lines.text.find('\n', entry + 1) + 1;
    const LoadState state{SCENE_IO_TEXT, &lines, readLine};
    return funcs_.loadInstance(instance_, &state) == nullptr;
  }

  bool save(const std::string &path) {
    std::string text = "LWSC\n3\n\nPlugin MasterHandler 1 RX-D_TallyMarker\n";
    const SaveState state{SCENE_IO_TEXT, &text, writeLine};
    funcs_.saveInstance(instance_, &state);
    text += "EndPlugin\n";
    return bench::writeWholeFile(path, text);
  }

 private:
  struct TextLines {
    bench::FileRoom room;
    std::string_view text;
    std::size_t at = 0;
  };

  // The next line, cut to the buffer; the block ends at the entry's
  // EndPlugin line.
  static int32_t readLine(void *data, char *buffer, int32_t size) {
    auto &lines = *static_cast<TextLines *>(data);
    if (lines.at >= lines.text.size()) return -1;
    const char *start = lines.text.data() + lines.at;
    const char *end = static_cast<const char *>(
        std::memchr(start, '\n', lines.text.size() - lines.at));
    if (end == nullptr) end = lines.text.data() + lines.text.size();
    lines.at = static_cast<std::size_t>(end - lines.text.data()) + 1;
    if (end > start && end[-1] == '\r') --end;
    const std::string_view line(start, static_cast<std::size_t>(end - start));
    if (line == "EndPlugin") return -1;
    const std::size_t length = std::min(line.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, start, length);
    buffer[length] = '\0';
    return static_cast<int32_t>(length);
  }
  static void writeLine(void *data, const char *text, int32_t length) {
    auto &out = *static_cast<std::string *>(data);
    out.append(text, static_cast<std::size_t>(length));
    out += '\n';
  }

  std::unique_ptr<tallyhost::Host> host_;
  InstanceFuncs funcs_{};
  ItemFuncs items_{};
  MasterHandlerLocal local_{};
  void *instance_ = nullptr;
};

void moduleSave(benchmark::State &state) {
  ModuleAlone module(state);
  const bench::SceneShape shape = bench::shapeAtRate(state);
  if (!module.ready() || !module.load(bench::sceneWithMarkers(shape))) {
    state.SkipWithError("the module did not load the scene");
    return;
  }
  timeAgainstBaselines(state, saveBaselines(shape), [&] {
    if (!module.save(savedPath)) state.SkipWithError("the save failed");
  });
}
BENCHMARK(moduleSave)->Apply(sizes);

// The store is renewed, untimed, before each load.
void moduleLoad(benchmark::State &state) {
  ModuleAlone module(state);
  if (!module.ready()) return;
  const std::string path = bench::sceneWithMarkers(bench::shapeAtRate(state));
  timeAgainstBaselines(
      state, loadBaselines(path),
      [&] {
        if (!module.load(path)) state.SkipWithError("the load failed");
      },
      [&] { module.renew(); });
}
BENCHMARK(moduleLoad)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
