// Every format through the real module: export, import into an empty scene,
// export again gives the same text.
#include "tests/interchange/program_fixture.h"

struct Trip {
  const char *format;
  const char *choice;  // which groups the export takes
  const char *importGroup;
};

class RoundTrip : public TallymarkerProgram, public ::testing::WithParamInterface<Trip> {};

TEST_P(RoundTrip, ExportImportExportIsTheSame) {
  const Trip &trip = GetParam();
  const std::string exportArguments = std::string(" --to ") + trip.format + " " + trip.choice;
  const std::string first = output("export scene.lws" + exportArguments + " -o first");
  ASSERT_FALSE(read("first").empty());
  output(std::string("import empty.lws first --from ") + trip.format + " " + trip.importGroup +
         " -o imported.lws");
  const std::string second = output("export imported.lws" + exportArguments);
  EXPECT_EQ(second, read("first"));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RoundTrip,
    ::testing::Values(Trip{"csv", "--group \"Lip sync\"", "--group \"Lip sync\""},
                      Trip{"csv", "--all", ""},
                      Trip{"json", "--group Blocking", "--group Blocking"},
                      Trip{"json", "--all", ""},
                      Trip{"audacity", "--group \"Lip sync\"", "--group \"Lip sync\""},
                      Trip{"edl", "--group Blocking", "--group Blocking"},
                      Trip{"edl", "--group Blocking --start-timecode 00:59:00:00",
                           "--group Blocking --start-timecode 00:59:00:00"}),
    [](const ::testing::TestParamInfo<Trip> &param) {
      return caseName(param.index, std::string(param.param.format) + " " + param.param.choice);
    });

// The program reads the block the module saves and writes one the module
// loads: a block in any case and indentation loses nothing on the way.
TEST_F(TallymarkerProgram, TheBlockModelLosesNothingThroughTheModule) {
  write("none.csv", "time\n");
  output("import doubtful.lws none.csv --from csv --group Other -o again.lws");
  EXPECT_EQ(output("export again.lws --to json --group Blocking"),
            output("export doubtful.lws --to json --group Blocking"));
}

TEST_F(TallymarkerProgram, ExactTimesSurviveEveryStep) {
  write("exact.csv", "time,name\n0.1,tenth\n0.30000000000000004,odd\n1e-7,tiny\n2,whole\n");
  output("import empty.lws exact.csv --from csv --group Exact -o exact.lws");
  const std::string json = output("export exact.lws --to json --group Exact");
  EXPECT_TRUE(contains(json, "\"time\": 0.30000000000000004")) << json;
  EXPECT_TRUE(contains(json, "\"time\": 1e-07")) << json;
  EXPECT_TRUE(contains(json, "\"time\": 2,\n          \"frame\": 48,")) << json;
  EXPECT_TRUE(contains(json, "\"fps\": 24,")) << json;
  EXPECT_TRUE(contains(read("exact.lws"), "      Time 0.30000000000000004\n"));
}

TEST_F(TallymarkerProgram, JsonRefusesANameThatIsNotUtf8AndCsvKeepsItsBytes) {
  write("latin.lws", "LWSC\n3\n\nFramesPerSecond 24\n\nPlugin MasterHandler 1 RX-D_TallyMarker\n"
                     "TallyMarker 1 {\n  Group {\n    Name Caf\xE9\n    Marker {\n"
                     "      Time 1\n    }\n  }\n}\nEndPlugin\n");
  const ProgramResult json = run("export latin.lws --to json");
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.err,
            "tallymarker: a group or marker name of the scene is not UTF-8 text, which json "
            "needs (csv writes names byte for byte)\n");
  EXPECT_TRUE(contains(output("export latin.lws --to csv"), "Caf\xE9,,1,24,,0"));
}

TEST_F(TallymarkerProgram, AnEdlKeepsANameThatEndsInABlank) {
  write("blank.csv", "time,name\n1,\"Trail \"\n");
  output("import empty.lws blank.csv --from csv --group Cut -o first.lws");
  output("export first.lws --to edl -o first.edl");
  output("import empty.lws first.edl --from edl --group Cut -o second.lws");
  EXPECT_EQ(output("export second.lws --to edl"), read("first.edl"));
}

TEST_F(TallymarkerProgram, AnEdlLeavesOutAMarkerBeforeItsStartSoThatItReadsBack) {
  write("early.csv", "time,name\n-1,Before\n1,After\n");
  output("import empty.lws early.csv --from csv --group Cut -o first.lws");
  const ProgramResult exported = run("export first.lws --to edl -o first.edl");
  EXPECT_EQ(exported.status, 0);
  EXPECT_TRUE(contains(exported.err, "\"Before\" at -1 s is before the start timecode"))
      << exported.err;
  output("import empty.lws first.edl --from edl --group Cut -o second.lws");
  EXPECT_EQ(output("export second.lws --to edl"), read("first.edl"));
}

TEST_F(TallymarkerProgram, AnEdlLeavesOutAMarkerPastItsLastTimecode) {
  write("late.csv", "time,name\n1,Kept\n356399,Last hour\n356400,Too late\n");
  output("import empty.lws late.csv --from csv --group Cut -o first.lws");
  const ProgramResult exported = run("export first.lws --to edl -o first.edl");
  EXPECT_TRUE(contains(exported.err, "\"Too late\" at 356400 s has no timecode")) << exported.err;
  EXPECT_TRUE(contains(read("first.edl"), "99:59:59:00 99:59:59:01")) << read("first.edl");
  output("import empty.lws first.edl --from edl --group Cut -o second.lws");
  EXPECT_EQ(output("export second.lws --to edl"), read("first.edl"));
}
