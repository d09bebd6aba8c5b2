// Every format through the real module: export, import into an empty scene,
// export again gives the same text.
#include "interchange/program_fixture.h"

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
                           "--group Blocking --start-timecode 00:59:00:00"},
                      Trip{"edl", "--group \"Lip sync\" --locators", "--group \"Lip sync\""},
                      Trip{"otio", "--group Blocking", "--group Blocking"},
                      Trip{"reaper", "--group \"Lip sync\"", "--group \"Lip sync\""},
                      Trip{"otio", "--group \"Lip sync\" --fps 25", "--group \"Lip sync\""}),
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

// Markers at the edges of what an edit list holds: the list written reads
// back as the same list.
struct EdlEdge {
  const char *csv;
  const char *warning;    // what the export says on standard error ("": anything)
  const char *listHolds;  // a line of the list ("": anything)
};

class EdlEdges : public TallymarkerProgram, public ::testing::WithParamInterface<EdlEdge> {};

TEST_P(EdlEdges, TheListWrittenReadsBackTheSame) {
  const EdlEdge &edge = GetParam();
  write("markers.csv", edge.csv);
  output("import empty.lws markers.csv --from csv --group Cut -o first.lws");
  const ProgramResult exported = run("export first.lws --to edl -o first.edl");
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_TRUE(contains(exported.err, edge.warning)) << exported.err;
  EXPECT_TRUE(contains(read("first.edl"), edge.listHolds)) << read("first.edl");
  output("import empty.lws first.edl --from edl --group Cut -o second.lws");
  EXPECT_EQ(output("export second.lws --to edl"), read("first.edl"));
}

INSTANTIATE_TEST_SUITE_P(
    Markers, EdlEdges,
    ::testing::Values(
        // A name that ends in a blank keeps it.
        EdlEdge{"time,name\n1,\"Trail \"\n", "", ""},
        // A "|" of a name would begin a comment field: it is written as "/".
        EdlEdge{"time,name\n1,A | B pipe\n", "\"A | B pipe\" at 1 s: \"|\" begins a field",
                "|M:A / B pipe |D:1"},
        // Markers on one frame: each later one moves to the next free frame.
        EdlEdge{"time,name\n1,First\n1,Second\n1.01,Third\n",
                "\"Third\" at 1.01 s shares frame 24 with marker \"Second\": written at frame 26",
                "01:00:01:02 01:00:01:03 01:00:01:02 01:00:01:03\n |C:ResolveColorBlue |M:Third"},
        // A marker before the start timecode is left out.
        EdlEdge{"time,name\n-1,Before\n1,After\n",
                "\"Before\" at -1 s is before the start timecode", ""},
        // A marker past 99:59:59 is left out; the last hour is kept.
        EdlEdge{"time,name\n1,Kept\n356399,Last hour\n356400,Too late\n",
                "\"Too late\" at 356400 s has no timecode", "99:59:59:00 99:59:59:01"}),
    [](const ::testing::TestParamInfo<EdlEdge> &param) {
      return caseName(param.index, param.param.csv);
    });
