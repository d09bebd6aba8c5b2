// Saves by the built layout-host: a new file written beside the scene and
// renamed over it, the scene's permissions and owner kept, a scene that may
// not be written refused with the system's reason, and the old scene whole
// after every failure.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "app/layout_host_program.h"

namespace {

const std::string scene = "LWSC\n3\n\nFirstFrame 1\nLastFrame 60\nFramesPerSecond 24\n";
const std::string markAndSave = "@frame 12\nRX-D_MarkFrame\n@save\n";

mode_t modeOf(const fs::path &path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// What a save left beside the scene: nothing but the files the test made.
std::vector<std::string> leftovers(const fs::path &folder) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "stdout.txt" && name != "stderr.txt" && name != "t.tlh" &&
        !name.starts_with("s.lws") && !name.starts_with("other"))
      names.push_back(name);
  }
  return names;
}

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

TEST_F(SceneSaves, TheSceneKeepsItsPermissionsAndOwner) {
  for (const mode_t mode : {0600, 0640, 0664}) {
    const fs::path path = write("s.lws", scene);
    ::chmod(path.c_str(), mode);
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
      ASSERT_EQ(::chown(path.c_str(), 1234, 2345), 0);
    }
    const Result result = runScript(markAndSave, "--scene s.lws");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(contains(readAll(path), "      Time 0.5\n"));
    EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
    struct stat status {};
    ::stat(path.c_str(), &status);
    if (asRoot) {
      EXPECT_EQ(status.st_uid, 1234u);
      EXPECT_EQ(status.st_gid, 2345u);
    }
  }
}

// Refused for every user, root too: the write bits say no.
TEST_F(SceneSaves, ASceneOrFolderWithoutWritePermissionIsRefusedAndKept) {
  struct Case {
    const char *what;
    const fs::path changed;
    mode_t mode;
    const char *reason;
  };
  const Case cases[] = {
      {"a read-only scene", folder / "s.lws", 0444,
       "s.lws: cannot be written: the file is read-only"},
      {"a read-only folder", folder, 0555, "s.lws: cannot be written: its folder is read-only"},
  };
  for (const Case &test : cases) {
    write("s.lws", scene);
    write("t.tlh", markAndSave);
    ::chmod(test.changed.c_str(), test.mode);
    const Result result = run("run t.tlh --module '" + moduleUnderTest() + "' --scene s.lws");
    ::chmod(test.changed.c_str(), test.changed == folder ? 0755 : 0644);
    EXPECT_EQ(result.status, 1) << test.what;
    EXPECT_TRUE(contains(result.err, test.reason)) << test.what << ": " << result.err;
    EXPECT_EQ(readAll(folder / "s.lws"), scene) << test.what;
    EXPECT_EQ(leftovers(folder), std::vector<std::string>{}) << test.what;
  }
}

// A new file renamed over one of the names would part it from the others.
TEST_F(SceneSaves, ASceneWithOtherHardLinksIsRefusedAndBothNamesKeepIt) {
  write("s.lws", scene);
  fs::create_hard_link(folder / "s.lws", folder / "other.lws");
  const Result result = runScript(markAndSave, "--scene s.lws");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "s.lws: cannot be written: the file has other hard links"))
      << result.err;
  EXPECT_EQ(readAll(folder / "s.lws"), scene);
  EXPECT_TRUE(fs::equivalent(folder / "s.lws", folder / "other.lws"));
}

// A file size limit ends the write with EFBIG, not the program with SIGXFSZ,
// also when the limit is met after the save's first MiB went to the disk.
TEST_F(SceneSaves, AFailedWriteNamesTheSystemsReasonAndLeavesNothingBehind) {
  const std::string big = scene + "Comment " + std::string(8000, 'x') + "\n";
  std::string larger = scene;
  while (larger.size() < (3 << 20)) larger += "Comment " + std::string(100, 'x') + "\n";
  struct Case {
    std::string save;
    std::string before;
    std::string reason;
    const std::string &bytes;
  };
  const Case cases[] = {
      {"@save", "ulimit -f 4", "s.lws: cannot be written: File too large", big},
      {"@save " + std::string(300, 'n') + ".lws", "true", "cannot be written: File name too long",
       big},
      {"@save", "ulimit -f 1536", "s.lws: cannot be written: File too large", larger},
  };
  for (const Case &test : cases) {
    write("s.lws", test.bytes);
    const Result result =
        runScript("@frame 12\nRX-D_MarkFrame\n" + test.save + "\n", "--scene s.lws", test.before);
    EXPECT_EQ(result.status, 1) << test.save << ": " << result.err;
    EXPECT_TRUE(contains(result.err, test.reason)) << test.save << ": " << result.err;
    EXPECT_EQ(readAll(folder / "s.lws"), test.bytes) << test.save;
    EXPECT_EQ(leftovers(folder), std::vector<std::string>{}) << test.save;
  }
}

// Another program saves the scene while layout-host has it open: the run
// is held at its printed log (the pipe is not read) until then.
TEST_F(SceneSaves, ASaveOverASceneAnotherProgramChangedIsRefused) {
  write("s.lws", scene);
  std::string text = "@frame 12\nRX-D_MarkFrame\n";
  for (int line = 0; line < 40000; ++line) text += "GoToFrame 12\n";
  write("t.tlh", text + "@save\n");
  const std::string command = "cd '" + folder.string() +
                              "' && '" LAYOUT_HOST_PATH "' run t.tlh --scene s.lws --module '" +
                              moduleUnderTest() + "' 2>stderr.txt";
  FILE *output = ::popen(command.c_str(), "r");
  ASSERT_NE(output, nullptr);
  char line[256];
  while (std::fgets(line, sizeof line, output) != nullptr && !contains(line, "| GoToFrame 12")) {
  }
  const std::string theirs = scene + "CurrentFrame 30\n";
  write("other-saved.lws", theirs);
  fs::rename(folder / "other-saved.lws", folder / "s.lws");
  while (std::fgets(line, sizeof line, output) != nullptr) {
  }
  const int raw = ::pclose(output);
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
  const std::string err = readAll(folder / "stderr.txt");
  EXPECT_TRUE(contains(err,
                       "s.lws: was changed by another program since this one read or "
                       "wrote it; it is not replaced"))
      << err;
  EXPECT_EQ(readAll(folder / "s.lws"), theirs);
}

}  // namespace
