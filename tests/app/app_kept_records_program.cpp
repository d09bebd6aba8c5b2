// Records inside the master's block that the module does not read (a later
// version's or another program's "Word { ... }") are kept by the built
// layout-host: a save writes their lines back where they stood, edits of
// the markers and groups around them keep them, and a deleted marker or
// group takes the records inside it along.
#include "app/layout_host_program.h"
#include "support/test_name.h"

namespace {

const std::string top = "LWSC\n3\n\nFirstFrame 1\nLastFrame 60\nFramesPerSecond 24\n";
const std::string entry = "Plugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n";
const std::string layoutRecord = "  Layout {\n    Width 3\n  }\n";
const std::string filterRecord = "    Filter {\n      Only enabled\n    }\n";
const std::string extraRecord = "      Extra {\n        Hue 3\n      }\n";
const std::string intro =
    "    Marker {\n      Name Intro\n      Time 1\n      Enabled\n" + extraRecord + "    }\n";
const std::string at2 = "    Marker {\n      Time 2\n      Enabled\n    }\n";
const std::string defaultGroup =
    "  Group {\n    Name Default\n" + filterRecord + intro + at2 + "  }\n";
const std::string laterGroup =
    "  Group {\n    Name Later\n    Marker {\n      Time 3\n"
    "      Enabled\n    }\n    Trailer {\n      Done\n    }\n  }\n";
const std::string settingsRecord = "  Settings {\n    Ruler {\n      On\n    }\n  }\n";
const std::string blockEnd = "  CurrentGroup 0\n" + settingsRecord + "}\nEndPlugin\n";

// The scene's lines after its frames per second, then its entry.
std::string sceneWith(const std::string &groups, const std::string &settings = "") {
  return top + settings + entry + layoutRecord + groups + blockEnd;
}

struct Case {
  const char *name;
  std::string script;
  std::string saved;
};

const std::string openGroups = "RX-D_TallyMarkerProperties\n@panel \"TallyMarker\"\n";

const Case cases[] = {
    {"a plain save", "@save\n", sceneWith(defaultGroup + laterGroup)},
    {"markers marked and removed around them",
     "@frame 0\nRX-D_MarkFrame\n@frame 36\nRX-D_MarkFrame\n@frame 24\nRX-D_MarkFrameAs3\n"
     "@frame 48\nRX-D_UnmarkFrame\n@save\n",
     sceneWith("  Group {\n    Name Default\n" + filterRecord +
                   "    Marker {\n      Time 0\n      Enabled\n    }\n" +
                   "    Marker {\n      Name Intro\n      Key 3\n      Time 1\n      Enabled\n" +
                   extraRecord + "    }\n" +
                   "    Marker {\n      Time 1.5\n      Enabled\n    }\n" + "  }\n" + laterGroup,
               "CurrentFrame 48\n")},
    {"the marker that holds one removed", "@frame 24\nRX-D_UnmarkFrame\n@save\n",
     sceneWith("  Group {\n    Name Default\n" + filterRecord + at2 + "  }\n" + laterGroup,
               "CurrentFrame 24\n")},
    {"the group that holds one deleted",
     // Items of the group popup: the two groups, a separator, Create, Delete.
     openGroups + "@choose \"#4\" 1\n@choose \"#4\" 4\n@save\n", sceneWith(defaultGroup)},
    {"a group added after them", openGroups + "@choose \"#4\" 3\n@save\n",
     top + entry + layoutRecord + defaultGroup + laterGroup + "  Group {\n  }\n" +
         "  CurrentGroup 2\n" + settingsRecord + "}\nEndPlugin\n"},
};

class KeptRecords : public Program, public ::testing::WithParamInterface<Case> {};

TEST_P(KeptRecords, AreWrittenBackWhereTheyStood) {
  write("s.lws", sceneWith(defaultGroup + laterGroup));
  const Result result = runScript(GetParam().script, "--scene s.lws");
  ASSERT_EQ(result.status, 0) << result.err << result.out;
  EXPECT_EQ(readAll(folder / "s.lws"), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptRecords, ::testing::ValuesIn(cases),
                         [](const auto &test) { return testName(test.param.name); });

// The load names the lines it kept without reading them, once.
TEST_F(Program, TheLoadSaysOnceWhichLinesOfTheBlockItDidNotRead) {
  write("s.lws", sceneWith(defaultGroup + laterGroup));
  const Result result = runScript("@expect masters 1\n", "--scene s.lws");
  ASSERT_EQ(result.status, 0) << result.err << result.out;
  const std::string notice =
      "/s.lws: line 7: TallyMarker did not read lines 2 to 4, 7 to 9, 14 to 16, 29 to 31 and "
      "34 to 38 of its block / They are kept in the scene file where they stand.";
  const std::string both = result.out + result.err;
  ASSERT_TRUE(contains(both, notice)) << both;
  EXPECT_EQ(both.find(notice), both.rfind(notice));
}

}  // namespace
