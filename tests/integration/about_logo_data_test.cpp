// The checked-in logo data is what tools/logo/make_logo.py writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the logo generator into a temporary file and compares the result with the checked-in data,
// so that neither can change without the other.
std::string readFile(const std::string &path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(AboutLogoData, TheGeneratorWritesTheCheckedInFile) {
  // A machine where python3 cannot be started skips the test instead of failing it.
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const std::string source = TALLYMARKER_SOURCE_DIR;
  const std::string output = std::string(TALLYMARKER_BINARY_DIR) + "/tests/about_logo_" +
                             std::to_string(getpid()) + ".cpp";
  const std::string command = "python3 " + source + "/tools/logo/make_logo.py --data " + output;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string written = readFile(output);
  std::remove(output.c_str());
  EXPECT_FALSE(written.empty());
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole files, as EXPECT_EQ
  // would.
  EXPECT_TRUE(written == readFile(source + "/module/about/logo_data.cpp"))
      << "module/about/logo_data.cpp differs from the generator's output: run tools/logo/make_logo.py";
}

}  // namespace
