// What the benchmarks share: a host with the built module loaded, and scene
// files whose master holds one group of named markers at frame times.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "raw_baseline.h"
#include "host.h"

namespace bench {

// The frame rate of the benchmark scenes unless a benchmark gives its own.
constexpr double framesPerSecond = 24;

// state.range(0) markers at framesPerSecond.
inline SceneShape shapeOf(const benchmark::State &state) {
  return {state.range(0), framesPerSecond};
}

// state.range(0) markers at state.range(1) / 100 frames per second.
inline SceneShape shapeAtRate(const benchmark::State &state) {
  return {state.range(0), static_cast<double>(state.range(1)) / 100};
}

inline std::string temporaryPath(const std::string &name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

// The scene of the shape, written once and kept for later runs.
inline std::string sceneWithMarkers(const SceneShape &shape) {
  const std::string path =
      temporaryPath("tallymarker_bench_" + std::to_string(shape.count) + "_" +
                    std::to_string(static_cast<long>(shape.framesPerSecond * 100)) + ".lws");
  if (std::filesystem::exists(path)) return path;
  const std::string partial = path + "." + std::to_string(getpid());
  if (writeRawScene(partial, shape)) std::filesystem::rename(partial, path);
  return path;
}

inline std::unique_ptr<tallyhost::Host> loadedHost(benchmark::State &state) {
  auto host = std::make_unique<tallyhost::Host>();
  std::string error;
  if (!host->loadModule(TALLYMARKER_MODULE_PATH, error)) state.SkipWithError(error.c_str());
  return host;
}

inline bool loadScene(tallyhost::Host &host, const std::string &path, benchmark::State &state) {
  std::string error;
  if (host.loadScene(path, error) && host.masterCount() == 1) return true;
  state.SkipWithError(("loading " + path + " failed: " + error).c_str());
  return false;
}

// A host whose scene holds the group of the shape; null, with the benchmark
// skipped, when the module or the scene does not load.
inline std::unique_ptr<tallyhost::Host> hostWithGroup(benchmark::State &state,
                                                      const SceneShape &shape) {
  auto host = loadedHost(state);
  if (!loadScene(*host, sceneWithMarkers(shape), state)) return nullptr;
  state.SetComplexityN(state.range(0));
  return host;
}

inline std::unique_ptr<tallyhost::Host> hostWithGroup(benchmark::State &state) {
  return hostWithGroup(state, shapeOf(state));
}

// The group sizes every benchmark runs with.
inline void groupSizes(benchmark::internal::Benchmark *benchmark) {
  benchmark->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
}

// The group sizes at both frame rates, for the work whose cost depends on
// the times' digits.
inline void sizesAndRates(benchmark::internal::Benchmark *benchmark) {
  benchmark->ArgNames({"markers", "fps100"})
      ->ArgsProduct({{1000, 100000, 1000000}, {2400, 2997}})
      ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
