// Runs the built tallymarker program on the built module in a fresh folder
// holding copies of tests/data/interchange.  The commands go to the system's
// shell: sh, or cmd.exe on Windows (under Wine in the Windows build).  Texts
// and file names are UTF-8 on every system.
#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32
#include <process.h>
#include <stdlib.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/module_under_test.h"

struct ProgramResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::filesystem::path utf8Path(const std::string &text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8Text(const std::filesystem::path &path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

#ifdef _WIN32
inline int processId() { return _getpid(); }

// A path of this build as the shell and the program take it: with its drive
// and backslashes (the build's paths reach a Windows build in Unix form).
inline std::string systemPath(const std::string &path) {
  return utf8Text(std::filesystem::absolute(utf8Path(path)).make_preferred());
}

inline std::string quoted(const std::string &text) { return "\"" + text + "\""; }

inline std::string inFolder(const std::filesystem::path &folder, const std::string &command) {
  return "cd /d " + quoted(utf8Text(folder)) + " && " + command;
}

// The variable set for the command that follows it.
inline std::string withVariable(const std::string &name, const std::string &value) {
  return "set \"" + name + "=" + value + "\" && ";
}

// cmd.exe's status for a program it could not start, and _wsystem's for a
// shell it could not start (tallymarker never exits with -1).  The programs
// run here always exist, so under Wine, whose process start fails now and
// then on a loaded machine, those statuses are Wine's: the command is
// started again, at most three times in all, as tools/wine-run does for
// whole test programs.
constexpr int notStartedStatus = 9009;
constexpr int shellNotStartedStatus = -1;

inline bool notStarted(int status) {
  return status == notStartedStatus || status == shellNotStartedStatus;
}

inline int shellStatus(const std::string &command) {
  int status = notStartedStatus;
  for (int attempt = 0; attempt < 3 && notStarted(status); ++attempt)
    status = _wsystem(utf8Path(command).wstring().c_str());
  return status;
}
#else
inline int processId() { return getpid(); }

inline std::string systemPath(const std::string &path) { return path; }

inline std::string quoted(const std::string &text) { return "'" + text + "'"; }

inline std::string inFolder(const std::filesystem::path &folder, const std::string &command) {
  return "cd " + quoted(folder.string()) + " && " + command;
}

inline std::string withVariable(const std::string &name, const std::string &value) {
  return name + "=" + value + " ";
}

inline int shellStatus(const std::string &command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
#endif

struct TallymarkerProgram : ::testing::Test {
  std::filesystem::path folder;

  void SetUp() override {
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    for (char &c : name)
      if (c == '/') c = '_';
    folder = std::filesystem::path(::testing::TempDir()) /
             ("tallymarker_" + std::to_string(processId()) + "_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::copy(TALLYMARKER_SOURCE_DIR "/tests/data/interchange", folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string read(const std::string &name) const {
    std::ifstream file(folder / utf8Path(name), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // The file as tests/data/interchange holds it.
  static std::string original(const std::string &name) {
    std::ifstream file(TALLYMARKER_SOURCE_DIR "/tests/data/interchange/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  void write(const std::string &name, const std::string &text) const {
    std::ofstream(folder / utf8Path(name), std::ios::binary) << text;
  }

  // The command line of tallymarker with the arguments.
  static std::string program(const std::string &arguments) {
    return quoted(systemPath(TALLYMARKER_PROGRAM_PATH)) + " --module " +
           quoted(systemPath(moduleUnderTest())) + " " + arguments;
  }

  // The command's exit status, run in the test's folder.
  int shell(const std::string &command) const { return shellStatus(inFolder(folder, command)); }

  // tallymarker with the arguments, in the test's folder, its standard
  // output going to the file named.
  ProgramResult run(const std::string &arguments, const std::string &out = "stdout.txt") const {
    const int status = shell(program(arguments) + " >" + out + " 2>stderr.txt");
    return {status, read("stdout.txt"), read("stderr.txt")};
  }

  // The standard output of a run that must succeed.
  std::string output(const std::string &arguments) const {
    const ProgramResult result = run(arguments);
    EXPECT_EQ(result.status, 0) << arguments << "\n" << result.err;
    return result.out;
  }
};

// A test case's name from its texts: their letters and digits, the rest as "_".
inline std::string caseName(std::size_t index, const std::string &text) {
  std::string name = std::to_string(index) + "_";
  for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

inline bool contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}
