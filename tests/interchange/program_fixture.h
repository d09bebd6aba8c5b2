// Runs the built tallymarker program on the built module in a fresh folder
// holding copies of tests/data/interchange.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

struct TallymarkerProgram : ::testing::Test {
  std::filesystem::path folder;

  void SetUp() override {
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    for (char &c : name)
      if (c == '/') c = '_';
    folder = std::filesystem::path(::testing::TempDir()) /
             ("tallymarker_" + std::to_string(getpid()) + "_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::copy(TALLYMARKER_SOURCE_DIR "/tests/data/interchange", folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string read(const std::string &name) const {
    std::ifstream file(folder / name, std::ios::binary);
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
    std::ofstream(folder / name, std::ios::binary) << text;
  }

  // tallymarker with the arguments, in the test's folder, its standard
  // output going to the file named.
  ProgramResult run(const std::string &arguments, const std::string &out = "stdout.txt") const {
    return runProgram(TALLYMARKER_PROGRAM_PATH, "--module '" + moduleUnderTest() + "' " + arguments,
                      out);
  }

  // The program with the arguments as they are (no --module added).
  ProgramResult runProgram(const std::string &program, const std::string &arguments,
                           const std::string &out = "stdout.txt") const {
    const std::string command = "cd '" + folder.string() + "' && '" + program + "' " + arguments +
                                " >" + out + " 2>stderr.txt";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read("stdout.txt"), read("stderr.txt")};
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
