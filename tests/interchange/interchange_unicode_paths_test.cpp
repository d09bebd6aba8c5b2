// Files whose names hold any characters, from any script and beyond the
// 16-bit range, are read and written under those names, and messages name
// them as given.
#include "interchange/program_fixture.h"

namespace {

class UnicodePaths : public TallymarkerProgram, public ::testing::WithParamInterface<const char *> {
};

TEST_P(UnicodePaths, AreReadWrittenAndNamedAsGiven) {
  const std::string name = GetParam();
  write(name + ".lws", original("empty.lws"));
  write(name + ".csv", "time,name\n1," + name + "\n");
  output("import \"" + name + ".lws\" \"" + name + ".csv\" --from csv --group G -o \"" + name +
         " out.lws\"");
  const std::string listed = output("list \"" + name + " out.lws\"");
  EXPECT_TRUE(contains(listed, "Scene " + name + " out.lws at 24 frames per second")) << listed;
  EXPECT_TRUE(contains(listed, "yes      " + name + "\n")) << listed;
  output("export \"" + name + " out.lws\" --to json -o \"" + name + ".json\"");
  EXPECT_TRUE(contains(read(name + ".json"), "\"name\": \"" + name + "\"")) << read(name + ".json");
  const ProgramResult missing = run("list \"" + name + " missing.lws\"");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "tallymarker: " + name + " missing.lws: cannot be read\n");
}

// Latin with accents, Cyrillic, CJK, and a character beyond the 16-bit range
// (a clapper board, two UTF-16 units on Windows).
INSTANTIATE_TEST_SUITE_P(
    Names, UnicodePaths,
    ::testing::Values("Sc\xC3\xA8ne \xC3\xA9t\xC3\xA9", "\xD0\xA1\xD1\x86\xD0\xB5\xD0\xBD\xD0\xB0",
                      "\xE5\xA0\xB4\xE9\x9D\xA2", "\xF0\x9F\x8E\xAC take"),
    [](const ::testing::TestParamInfo<const char *> &param) {
      return std::to_string(param.index);
    });

}  // namespace
