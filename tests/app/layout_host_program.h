// The built layout-host program on the built module, run in a fresh folder
// of the test's own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/module_under_test.h"

namespace fs = std::filesystem;

// The status stays at -1 unless the program exits normally.
struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened gives an empty string. Binary mode keeps line ends as they were
// written.
inline std::string readAll(const fs::path &path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Program : ::testing::Test {
  fs::path folder;

  void TearDown() override { fs::remove_all(folder); }

  void SetUp() override {
    // The process number keeps parallel runs apart and the test name keeps tests apart. A folder
    // left by an earlier process with the same number is removed before use.
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::path(::testing::TempDir()) /
             ("app_program_" + std::to_string(getpid()) + "_" + test->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }

  fs::path write(const std::string &name, const std::string &text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return folder / name;
  }

  // Runs layout-host (or a copy of it) with the arguments in the test's
  // folder, after the shell's `before` (a limit, say).
  Result run(const std::string &arguments, const std::string &program = LAYOUT_HOST_PATH,
             const std::string &before = "true") {
    // The steps are joined with &&, so the program starts only if cd and the extra command
    // succeed, and a limit set there applies to it, being in the same shell. The default "true"
    // does nothing. Both output files land in the test's folder.
    std::string command = "cd '" + folder.string() + "' && " + before + " && '" + program + "' " +
                          arguments + " >stdout.txt 2>stderr.txt";
    int raw = std::system(command.c_str());
    Result result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = readAll(folder / "stdout.txt");
    result.err = readAll(folder / "stderr.txt");
    return result;
  }

  Result runScript(const std::string &text, const std::string &options = "",
                   const std::string &before = "true") {
    // The script name is relative, which works because run changes to the folder first.
    write("t.tlh", text);
    return run("run t.tlh --module '" + moduleUnderTest() + "' " + options, LAYOUT_HOST_PATH,
               before);
  }
};

inline bool contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}
