// The build date stamp: module/about/build_date.cmake run as the build runs it,
// with and without SOURCE_DATE_EPOCH.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Runs the date stamp script through cmake as a child process and checks the header it writes. The
// tests call stamp(), which sets or clears SOURCE_DATE_EPOCH for that one run and returns the
// header's text, and look in it for the three defines that numbers() builds. The header's path
// carries the process id, so that test processes running side by side do not overwrite each
// other's file, and TearDown removes it.
std::string readFile(const std::string &path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class BuildDateTest : public ::testing::Test {
 protected:
  const std::string output = std::string(TALLYMARKER_BINARY_DIR) + "/tests/about_build_date_" +
                             std::to_string(getpid()) + ".h";

  void TearDown() override { std::remove(output.c_str()); }

  // Runs the stamp script; epoch empty: without SOURCE_DATE_EPOCH.
  std::string stamp(const std::string &epoch) {
    // env -u drops a value the test process may have inherited, which would otherwise fix the date
    // in the run that has to use the clock.
    const std::string environment =
        epoch.empty() ? "env -u SOURCE_DATE_EPOCH" : "env SOURCE_DATE_EPOCH=" + epoch;
    const std::string command = environment + " cmake -DOUTPUT=" + output + " -P " +
                                TALLYMARKER_SOURCE_DIR + "/module/about/build_date.cmake";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readFile(output);
  }

  static std::string numbers(int year, int month, int day) {
    return "#define TALLYMARKER_BUILD_YEAR " + std::to_string(year) +
           "\n#define TALLYMARKER_BUILD_MONTH " + std::to_string(month) +
           "\n#define TALLYMARKER_BUILD_DAY " + std::to_string(day) + "\n";
  }
};

struct Epoch {
  const char *seconds;
  int year, month, day;
};

TEST_F(BuildDateTest, FollowsSourceDateEpochInUtc) {
  // 1704067199 and 1704067200 lie one second apart across New Year in UTC, so a stamp made in a
  // zone ahead of or behind UTC misses one of them.
  for (const Epoch &epoch : {Epoch{"1700000000", 2023, 11, 14}, Epoch{"1704067199", 2023, 12, 31},
                             Epoch{"1704067200", 2024, 1, 1}, Epoch{"0", 1970, 1, 1}}) {
    const std::string header = stamp(epoch.seconds);
    EXPECT_NE(header.find(numbers(epoch.year, epoch.month, epoch.day)), std::string::npos)
        << epoch.seconds << ":\n"
        << header;
  }
}

TEST_F(BuildDateTest, WithoutItTheDateIsToday) {
  // The clock is read on both sides of the run: if midnight UTC passes meanwhile, the header still
  // matches one of the two dates.
  const std::time_t before = std::time(nullptr);
  const std::string header = stamp("");
  const std::time_t after = std::time(nullptr);
  std::tm first{}, second{};
  gmtime_r(&before, &first);
  gmtime_r(&after, &second);
  const bool matches =
      header.find(numbers(first.tm_year + 1900, first.tm_mon + 1, first.tm_mday)) !=
          std::string::npos ||
      header.find(numbers(second.tm_year + 1900, second.tm_mon + 1, second.tm_mday)) !=
          std::string::npos;
  EXPECT_TRUE(matches) << header;
}

// So that a build recompiles the About text only when the date changes.
TEST_F(BuildDateTest, AnUnchangedDateLeavesTheHeaderAlone) {
  stamp("1700000000");
  const auto written = std::filesystem::last_write_time(output);
  // Without the pause a rewrite could carry the same file time as the first one and go unnoticed.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // One second later is still 14 November 2023, so the file must keep its time; 1800000000 falls
  // in January 2027 and must rewrite it.
  stamp("1700000001");
  EXPECT_EQ(std::filesystem::last_write_time(output), written);
  stamp("1800000000");
  EXPECT_NE(std::filesystem::last_write_time(output), written);
}

}  // namespace
