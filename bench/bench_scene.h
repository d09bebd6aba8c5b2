// What the benchmarks share: a host with the built module loaded, and scene
// files whose master holds one group of a given number of markers.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/host.h"

namespace bench {

constexpr double framesPerSecond = 10.0;

// Markers at 1, 2, ... count seconds; the last one holds key 1.
inline std::string sceneWithMarkers(long count) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tallymarker_bench_" + std::to_string(count) + ".lws"))
                               .string();
  if (std::filesystem::exists(path)) return path;
  const std::string partial = path + "." + std::to_string(getpid());
  {
    std::ofstream file(partial);
    file << "LWSC\n3\n\nFramesPerSecond " << framesPerSecond
         << "\nPlugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n  Group {\n"
         << "    Name Default\n";
    for (long second = 1; second <= count; ++second) {
      file << "    Marker {\n";
      if (second == count) file << "      Key 1\n";
      file << "      Time " << second << "\n      Enabled\n    }\n";
    }
    file << "  }\n  CurrentGroup 0\n}\nEndPlugin\n";
  }
  std::filesystem::rename(partial, path);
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

// A host whose scene holds one group of state.range(0) markers; null, with
// the benchmark skipped, when the module or the scene does not load.
inline std::unique_ptr<tallyhost::Host> hostWithGroup(benchmark::State &state) {
  auto host = loadedHost(state);
  if (!loadScene(*host, sceneWithMarkers(state.range(0)), state)) return nullptr;
  state.SetComplexityN(state.range(0));
  return host;
}

// The group sizes every benchmark runs with.
inline void groupSizes(benchmark::internal::Benchmark *benchmark) {
  benchmark->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
