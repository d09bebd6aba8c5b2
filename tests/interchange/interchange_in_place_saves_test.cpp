// tallymarker import --in-place saves as the host does: nothing planted
// beside the scene is written through, the scene and its backup keep their
// permissions, a scene that may not be written is refused, a scene another
// program saved meanwhile is not replaced, and running out of memory ends
// the run with one line, the scene whole.  The cases are POSIX ones (links,
// permission bits, a preloaded shim), run where the programs are built for it.
#include "interchange/program_fixture.h"

#ifndef _WIN32
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "support/program_shim.h"

namespace fs = std::filesystem;

namespace {

using InPlace = TallymarkerProgram;

const std::string importInPlace =
    "import scene.lws mouth.tsv --from rhubarb --group Mouth --in-place";

mode_t modeOf(const fs::path &path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Links at every name the save and the backup were once staged under by
// the process id (the next ones the system hands out).
TEST_F(InPlace, LinksPlantedBesideTheSceneAreNotFollowed) {
  write("victim.txt", "the user's own file\n");
  std::ifstream pids("/proc/sys/kernel/ns_last_pid");
  long last = 0;
  if (!(pids >> last)) GTEST_SKIP() << "the next process ids cannot be told here";
  for (long pid = last + 1; pid < last + 300; ++pid)
    for (const char *staged : {"scene.lws.bak.staged-", "scene.lws.saving-"})
      fs::create_symlink(folder / "victim.txt", folder / (staged + std::to_string(pid)));
  output(importInPlace);
  EXPECT_EQ(read("victim.txt"), "the user's own file\n");
  EXPECT_TRUE(contains(read("scene.lws"), "    Name Mouth\n"));
  EXPECT_EQ(read("scene.lws.bak"), original("scene.lws"));
}

TEST_F(InPlace, TheSceneAndItsBackupKeepTheScenesPermissions) {
  ::chmod((folder / "scene.lws").c_str(), 0600);
  output(importInPlace);
  EXPECT_EQ(modeOf(folder / "scene.lws"), 0600u);
  EXPECT_EQ(modeOf(folder / "scene.lws.bak"), 0600u);
}

TEST_F(InPlace, ASceneThatMayNotBeReplacedIsRefusedWithItsReason) {
  struct Case {
    const char *what;
    std::function<void()> arrange;
    const char *reason;
  };
  const Case cases[] = {
      {"read-only", [&] { ::chmod((folder / "scene.lws").c_str(), 0444); },
       "scene.lws: cannot be written: the file is read-only"},
      {"hard-linked", [&] { fs::create_hard_link(folder / "scene.lws", folder / "linked.lws"); },
       "scene.lws: cannot be written: the file has other hard links"},
  };
  for (const Case &test : cases) {
    test.arrange();
    const ProgramResult result = run(importInPlace);
    EXPECT_EQ(result.status, 1) << test.what;
    EXPECT_TRUE(contains(result.err, test.reason)) << test.what << ": " << result.err;
    EXPECT_EQ(read("scene.lws"), original("scene.lws")) << test.what;
    EXPECT_FALSE(fs::exists(folder / "scene.lws.bak")) << test.what;
    ::chmod((folder / "scene.lws").c_str(), 0644);
    fs::remove(folder / "linked.lws");
  }
}

// The shim plays the other program: it saves the scene as tallymarker
// writes its first file, after tallymarker has read the scene.
TEST_F(InPlace, ASceneAnotherProgramSavedAfterItWasReadIsNotReplaced) {
  if (!TALLYMARKER_SHIM_USABLE) GTEST_SKIP() << "the sanitizers own the allocator";
  const std::string command = "cd '" + folder.string() + "' && " +
                              withShim("TALLYMARKER_SHIM_CHANGE=scene.lws") +
                              "'" TALLYMARKER_PROGRAM_PATH "' --module '" + moduleUnderTest() +
                              "' " + importInPlace + " 2>stderr.txt";
  const int raw = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
  EXPECT_TRUE(contains(read("stderr.txt"),
                       "scene.lws: was changed by another program since "
                       "this one read or wrote it; it is not replaced"))
      << read("stderr.txt");
  EXPECT_EQ(read("scene.lws"), original("scene.lws") + "Comment saved by another program\n");
  EXPECT_FALSE(fs::exists(folder / "scene.lws.bak"));
}

TEST_F(InPlace, EverySingleAllocationFailureEndsCleanlyAndKeepsTheSceneWhole) {
  if (!TALLYMARKER_SHIM_USABLE) GTEST_SKIP() << "the sanitizers own the allocator";
  constexpr int workers = 4;
  const auto runIn = [&](int worker, const std::string &settings) {
    const fs::path place = folder / ("worker" + std::to_string(worker));
    fs::remove_all(place);
    fs::create_directories(place);
    fs::copy(folder / "scene.lws", place);
    fs::copy(folder / "mouth.tsv", place);
    const std::string command = "cd '" + place.string() + "' && " + withShim(settings) +
                                "'" TALLYMARKER_PROGRAM_PATH "' --module '" + moduleUnderTest() +
                                "' " + importInPlace + " >out.txt 2>err.txt";
    return std::system(command.c_str());
  };
  const long count = allocationsOf([&](const std::string &settings) { return runIn(0, settings); },
                                   (folder / "count.txt").string());
  ASSERT_GT(count, 100);
  const std::string imported = read("worker0/scene.lws");
  ASSERT_TRUE(contains(imported, "    Name Mouth\n")) << imported;
  forEveryAllocation(count, workers, [&](long k, int worker) {
    const int raw = runIn(worker, "TALLYMARKER_SHIM_FAIL_NEW=" + std::to_string(k));
    const std::string place = "worker" + std::to_string(worker) + "/";
    const std::string err = read(place + "err.txt");
    ASSERT_TRUE(WIFEXITED(raw)) << "allocation " << k << ": " << err;
    for (const auto &entry : fs::directory_iterator(folder / place))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".saving-")) << "allocation " << k;
    if (WEXITSTATUS(raw) == 0) return;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "allocation " << k << ": " << err;
    const std::string now = read(place + "scene.lws");
    EXPECT_TRUE(now == original("scene.lws") || now == imported) << "allocation " << k;
  });
}

}  // namespace
#endif
