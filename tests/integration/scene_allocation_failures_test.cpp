// A scene opened, marked and saved while one allocation fails, each in turn:
// first every allocation of the host (operator new below throws at the
// chosen one), then every allocation of the module (a copy built with its
// allocation hook).  Each run either saves the right file or fails, saying
// so, with the scene file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <string>

#include "support/module_host.h"
#include "system_library.h"

namespace {

struct HostAllocations {
  bool armed = false;
  uint64_t failAt = 0;
  uint64_t seen = 0;
  uint64_t failed = 0;
};

HostAllocations hostAllocations;

}  // namespace

// The replacements below pair malloc with free, which the compiler cannot
// see through operator new and delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void *operator new(std::size_t size) {
  if (hostAllocations.armed && ++hostAllocations.seen == hostAllocations.failAt) {
    ++hostAllocations.failed;
    throw std::bad_alloc();
  }
  if (void *memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void *memory) noexcept {
  std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept {
  std::free(memory);
}

namespace {

namespace fs = std::filesystem;

const std::string original =
    "LWSC\n"
    "3\n"
    "\n"
    "FirstFrame 1\n"
    "LastFrame 120\n"
    "FrameStep 1\n"
    "FramesPerSecond 24\n"
    "\n"
    "Plugin MasterHandler 1 RX-D_TallyMarker\n"
    "TallyMarker 1 {\n"
    "  Group {\n"
    "    Name Dialogue with a name too long for any short-string buffer\n"
    "    Marker {\n"
    "      Name First line of the scene, spoken by the lead\n"
    "      Key 1\n"
    "      Time 0.5\n"
    "      Enabled\n"
    "    }\n"
    "    Marker {\n"
    "      Name Second line, answered from off screen\n"
    "      Time 4\n"
    "      Delivery {\n"
    "        Pace slow\n"
    "      }\n"
    "    }\n"
    "  }\n"
    "  Group {\n"
    "    Name Music cues\n"
    "    Marker {\n"
    "      Name Downbeat of the second chorus\n"
    "      Key 2\n"
    "      Time 3.25\n"
    "      Enabled\n"
    "    }\n"
    "  }\n"
    "  CurrentGroup 0\n"
    "}\n"
    "EndPlugin\n";

std::string contents(const fs::path &path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void write(const fs::path &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

enum class Outcome { saved, failed };

const char moduleOutOfMemory[] = "TallyMarker Load Error:  Out of memory; aborting load.";

// Open, go to frame 60 and mark it with key 3 (unless not to mark), save.
// A load whose master reports its failure is saved at once: the entry its
// master could not read must stay as it was.
Outcome openMarkSave(tallyhost::Host &host, const fs::path &scene, std::string &error,
                     bool mark = true) {
  try {
    if (!host.loadScene(scene.string(), error)) return Outcome::failed;
    for (const std::string &line : host.log())
      if (line.find(moduleOutOfMemory) != std::string::npos) {
        host.saveScene(error);
        return Outcome::failed;
      }
    host.setCurrentTime(2.5);
    if (mark) host.runCommand("RX-D_MarkFrameAs3");
    return host.saveScene(error) ? Outcome::saved : Outcome::failed;
  } catch (const std::bad_alloc &) {
    error = "out of memory";
    return Outcome::failed;
  }
}

class SceneAllocationFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("scene_allocation_failures_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    scene = folder / "scene.lws";
  }
  void TearDown() override { fs::remove_all(folder); }

  // The file a run without failures saves, with or without its marker.
  std::string expectedFile(const std::string &modulePath, bool mark) {
    write(scene, original);
    ModuleHost mh(modulePath);
    std::string error;
    EXPECT_EQ(openMarkSave(mh.host, scene, error, mark), Outcome::saved) << error;
    return contents(scene);
  }

  // Runs with allocation k failing for k = 1, 2, ... until a run sees no
  // failure; arm(k) makes allocation k fail and gives the failures so far.
  void sweep(const std::string &modulePath, const std::function<void(uint64_t)> &arm,
             const std::function<uint64_t()> &failures, const std::function<void()> &disarm) {
    const std::string expected = expectedFile(modulePath, true);
    const std::string unmarked = expectedFile(modulePath, false);
    ASSERT_NE(expected, original);
    ASSERT_NE(expected.find("      Key 3\n      Time 2.5\n      Enabled\n"), std::string::npos);
    int failedRuns = 0;
    for (uint64_t k = 1;; ++k) {
      write(scene, original);
      std::string error;
      ModuleHost mh(modulePath);
      arm(k);
      const Outcome outcome = openMarkSave(mh.host, scene, error);
      disarm();
      if (failures() == 0) break;
      const std::string saved = contents(scene);
      if (outcome == Outcome::saved) {
        // A marking command that cannot get its memory does nothing, as
        // every command whose conditions are not met.
        EXPECT_TRUE(saved == expected || saved == unmarked) << "allocation " << k << ":\n"
                                                            << saved;
      } else {
        ++failedRuns;
        EXPECT_EQ(saved, original) << "allocation " << k << " (" << error << ")";
      }
      ASSERT_LT(k, 100000u);
    }
    EXPECT_GT(failedRuns, 0);
  }

  fs::path folder;
  fs::path scene;
};

TEST_F(SceneAllocationFailures, HostAllocationsFailOneByOne) {
  sweep(
      moduleUnderTest(),
      [](uint64_t k) { hostAllocations = {true, k, 0, 0}; },
      [] { return hostAllocations.failed; }, [] { hostAllocations.armed = false; });
}

// A line the host cannot take while a master saves fails the whole save.
TEST_F(SceneAllocationFailures, SaveFailsWhenALineCannotBeTaken) {
  write(scene, original);
  ModuleHost mh;
  std::string error;
  ASSERT_TRUE(mh.host.loadScene(scene.string(), error)) << error;
  mh.host.setCurrentTime(2.5);
  mh.host.runCommand("RX-D_MarkFrameAs3");
  // Count the allocations of a save, then fail each of them in turn.
  hostAllocations = {true, 0, 0, 0};
  ASSERT_TRUE(mh.host.saveScene(error)) << error;
  hostAllocations.armed = false;
  const uint64_t saveAllocations = hostAllocations.seen;
  const std::string expected = contents(scene);
  ASSERT_GT(saveAllocations, 10u);
  int failedSaves = 0;
  for (uint64_t k = 1; k <= saveAllocations; ++k) {
    write(scene, original);
    hostAllocations = {true, k, 0, 0};
    bool saved = false;
    error.clear();
    try {
      saved = mh.host.saveScene(error);
    } catch (const std::bad_alloc &) {
      error = "out of memory";
    }
    hostAllocations.armed = false;
    EXPECT_EQ(contents(scene), saved ? expected : original) << "allocation " << k;
    if (!saved) {
      ++failedSaves;
      EXPECT_FALSE(error.empty()) << k;
    }
  }
  EXPECT_GT(failedSaves, 0);
}

#ifdef TALLYMARKER_HOOKED_MODULE_PATH
TEST_F(SceneAllocationFailures, ModuleAllocationsFailOneByOne) {
  std::string reason;
  const auto module = tallyhost::SystemLibrary::open(TALLYMARKER_HOOKED_MODULE_PATH, reason);
  ASSERT_TRUE(module) << reason;
  using Arm = void (*)(uint64_t);
  using Count = uint64_t (*)();
  using Stop = void (*)();
  const auto arm = reinterpret_cast<Arm>(module->find("tallymarkerFailAllocation"));
  const auto count = reinterpret_cast<Count>(module->find("tallymarkerFailedAllocationCount"));
  const auto stop = reinterpret_cast<Stop>(module->find("tallymarkerStopFailingAllocations"));
  ASSERT_TRUE(arm && count && stop);
  sweep(TALLYMARKER_HOOKED_MODULE_PATH, arm, count, stop);
}
#endif

}  // namespace
