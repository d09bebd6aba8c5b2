// Saves by the built layout-host: a new file written beside the scene and
// renamed over it.
#include <fstream>

#include "app/layout_host_program.h"

namespace {

const std::string scene = "LWSC\n3\n\nFirstFrame 1\nLastFrame 60\nFramesPerSecond 24\n";
const std::string markAndSave = "@frame 12\nRX-D_MarkFrame\n@save\n";

using SceneSaves = Program;

TEST_F(SceneSaves, ASceneWithTheLongestNameAFolderTakesIsSaved) {
  const std::string name = std::string(251, 's') + ".lws";
  write(name, scene);
  const Result result = runScript(markAndSave, "--scene " + name);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(contains(readAll(folder / name), "      Time 0.5\n"));
}

// Links planted at every temporary name the save may pick by its process
// id (the next ones the system hands out) all point at a file of the user's.
TEST_F(SceneSaves, ALinkPlantedWhereTheSaveWritesIsNotFollowed) {
  write("s.lws", scene);
  const fs::path victim = write("other-victim.txt", "the user's own file\n");
  std::ifstream pids("/proc/sys/kernel/ns_last_pid");
  long last = 0;
  if (!(pids >> last)) GTEST_SKIP() << "the next process ids cannot be told here";
  for (long pid = last + 1; pid < last + 400; ++pid)
    fs::create_symlink(victim, folder / ("s.lws.saving-" + std::to_string(pid)));
  const Result result = runScript(markAndSave, "--scene s.lws");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(readAll(victim), "the user's own file\n");
  EXPECT_TRUE(contains(readAll(folder / "s.lws"), "      Time 0.5\n"));
}

}  // namespace
