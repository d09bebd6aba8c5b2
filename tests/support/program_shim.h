// Runs of a built program with tests/shims/program_shim.cpp preloaded:
// every single allocation failure of a run, one run each, on a few threads.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// The shim replaces the allocator, which the sanitizers' runtime owns.
#if defined(__SANITIZE_ADDRESS__)
#define TALLYMARKER_SHIM_USABLE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLYMARKER_SHIM_USABLE 0
#endif
#endif
#ifndef TALLYMARKER_SHIM_USABLE
#define TALLYMARKER_SHIM_USABLE 1
#endif

// The shell's words before a command that preload the shim with the settings.
inline std::string withShim(const std::string &settings) {
  return "LD_PRELOAD='" TALLYMARKER_SHIM_PATH "' " + settings + " ";
}

// How many allocations the run makes after main begins, counted by the shim
// into the file.
inline long allocationsOf(const std::function<int(const std::string &settings)> &run,
                          const std::string &countFile) {
  run("TALLYMARKER_SHIM_COUNT_NEW='" + countFile + "'");
  long count = 0;
  std::ifstream(countFile) >> count;
  return count;
}

// Calls check(k, worker) for every allocation k from 1 to count, the worker
// (0 to workers - 1) naming the thread, so that each can keep a folder.
inline void forEveryAllocation(long count, int workers,
                               const std::function<void(long, int)> &check) {
  std::atomic<long> next{1};
  std::vector<std::thread> threads;
  for (int worker = 0; worker < workers; ++worker)
    threads.emplace_back([&, worker] {
      for (long k = next++; k <= count; k = next++) check(k, worker);
    });
  for (std::thread &thread : threads) thread.join();
}
