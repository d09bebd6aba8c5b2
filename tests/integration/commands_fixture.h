// A loaded module driven by its Layout commands, with helpers that set the
// scene up, load a block, and run a command and read what it evaluated.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "integration/module_fixture.h"

using Texts = std::vector<std::string>;

// A file name of this test alone, also when tests run side by side.
inline std::string uniquePath(const std::string &stem) {
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name();
  for (char &letter : name)
    if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
  return ::testing::TempDir() + stem + "_" + name + "_" + std::to_string(getpid()) + ".lws";
}

// No panel here: the module runs without the toolkit's services.
class CommandTest : public ModuleTest<ModuleHost> {
 protected:
  void SetUp() override { ASSERT_TRUE(mh.loaded); }

  void setFps(double fps) { mh.host.sceneInfo().framesPerSecond = fps; }
  void at(double seconds) { mh.host.setCurrentTime(seconds); }

  // Runs a command as Layout's command line does; the texts it evaluated.
  Texts textsOf(const std::string &command) {
    const std::size_t since = mh.mark();
    mh.run(command);
    Texts lines = mh.logSince(since);
    if (lines.empty() || lines.front() != command) {
      ADD_FAILURE() << command << " was not evaluated first";
      return lines;
    }
    lines.erase(lines.begin());
    return lines;
  }

  void applyMaster() {
    mh.run("ApplyServer MasterHandler RX-D_TallyMarker");
    ASSERT_EQ(mh.masterCount(), 1);
  }

  // Loads a scene whose master carries this block.
  void loadBlock(const Texts &block) {
    const std::string path = uniquePath("commands_block");
    {
      std::ofstream file(path);
      file << "LWSC\n3\n\nFramesPerSecond " << mh.host.sceneInfo().framesPerSecond
           << "\nPlugin MasterHandler 1 RX-D_TallyMarker\n";
      for (const std::string &line : block) file << line << "\n";
      file << "EndPlugin\n";
    }
    std::string error;
    const bool loaded = mh.host.loadScene(path, error);
    std::remove(path.c_str());
    ASSERT_TRUE(loaded) << error;
    ASSERT_EQ(mh.masterCount(), 1);
  }

  // A block of one group with markers given as their inner lines.
  static Texts oneGroup(const std::vector<Texts> &markers) {
    Texts block = {"TallyMarker 1 {", "  Group {", "    Name Default"};
    for (const Texts &marker : markers) {
      block.push_back("    Marker {");
      for (const std::string &line : marker) block.push_back("      " + line);
      block.push_back("    }");
    }
    block.insert(block.end(), {"  }", "  CurrentGroup 0", "}"});
    return block;
  }

  std::string currentGroupLine() {
    for (const std::string &line : block())
      if (line.rfind("  CurrentGroup ", 0) == 0) return line.substr(2);
    return "";
  }
};
