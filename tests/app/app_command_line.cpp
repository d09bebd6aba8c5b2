// layout-host's command line.
#include <gtest/gtest.h>

#include "command_line.h"

using namespace layouthost;

namespace {

std::optional<CommandLine> read(std::vector<std::string> arguments, std::string &error) {
  return parseCommandLine(arguments, error);
}

// One error string and one result serve all the parses here. ASSERT_TRUE comes before each look
// inside the result, since reading an empty optional would be undefined.
TEST(CommandLine, ReadsJobsAndOptions) {
  std::string error;
  auto line =
      read({"run", "a.tlh", "--module", "m.p", "--scene", "s.lws", "--out", "o", "--echo"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->job, CommandLine::Job::Run);
  EXPECT_EQ(line->script, "a.tlh");
  EXPECT_EQ(line->modulePath, "m.p");
  EXPECT_EQ(line->scenePath, "s.lws");
  EXPECT_EQ(line->outputFolder, "o");
  EXPECT_TRUE(line->echo);
  EXPECT_FALSE(line->strict);
  // Without the option the rate tests as false, so a caller can tell "not given" from a rate.
  EXPECT_FALSE(line->sceneFps);

  line = read({"run", "a.tlh", "--scene-fps", "23.976"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->sceneFps, 23.976);

  line = read({"demo", "--out", "x", "--strict"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->job, CommandLine::Job::Demo);
  EXPECT_EQ(line->outputFolder, "x");
  EXPECT_TRUE(line->strict);

  // No arguments at all parse as Help, just as --help does; the program's exit status is what
  // tells the two apart.
  line = read({}, error);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->job, CommandLine::Job::Help);
  line = read({"--help"}, error);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->job, CommandLine::Job::Help);
  line = read({"servers"}, error);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->job, CommandLine::Job::Servers);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  // Besides unknown words and missing or surplus arguments, the list holds options that are valid
  // for another job: run takes --scene and --scene-fps, demo takes neither. The rates show that
  // the whole text must be a number ("24x" fails) and that being positive is not enough: 1e-300
  // and 2e6 are both refused.
  const std::vector<std::vector<std::string>> cases{
      {"dance"},
      {"run"},
      {"check"},
      {"run", "a.tlh", "b.tlh"},
      {"run", "a.tlh", "--module"},
      {"run", "a.tlh", "--module", ""},
      {"run", "a.tlh", "--colour", "red"},
      {"demo", "--scene", "s.lws"},
      {"run", "a.tlh", "--scene-fps", "0"},
      {"run", "a.tlh", "--scene-fps", "-24"},
      {"run", "a.tlh", "--scene-fps", "fast"},
      {"run", "a.tlh", "--scene-fps", "24x"},
      {"run", "a.tlh", "--scene-fps", "1e-300"},
      {"run", "a.tlh", "--scene-fps", "2e6"},
      {"run", "a.tlh", "--scene-fps"},
      {"demo", "--scene-fps", "24"},
      {"servers", "extra"},
  };
  for (const auto &arguments : cases) {
    // A fresh string for each case, so that a message left by an earlier one cannot pass the check
    // that this refusal gave its own.
    std::string error;
    EXPECT_FALSE(read(arguments, error)) << arguments[0];
    EXPECT_FALSE(error.empty()) << arguments[0];
  }
}

TEST(CommandLine, HelpListsEveryDriverLine) {
  std::string usage = usageText();
  // Each entry is searched for as plain text anywhere in the usage, so the order and layout of the
  // help may change freely.
  for (const char *line : {"@frame", "@row", "@key", "@options", "@screen", "@expect log",
                           "@expect nolog", "@expect markers", "@expect open"})
    EXPECT_NE(usage.find(line), std::string::npos) << line;
}

}  // namespace
