// A marker's colour, length and note through csv and json, list and check.
#include "interchange/program_fixture.h"

using Details = TallymarkerProgram;

// One trip of details.lws out and back. The format goes after --to and after --from alike, so it
// must be a name that both export and import take. The choice is used for both exports, the import
// group for the import between them.
struct DetailTrip {
  const char *format;
  const char *choice;  // which groups the export takes
  const char *importGroup;
};

class DetailsRoundTrip : public TallymarkerProgram,
                         public ::testing::WithParamInterface<DetailTrip> {};

// details.lws holds every combination of colour, length and note.
TEST_P(DetailsRoundTrip, EveryCombinationSurvivesExportImportExport) {
  const DetailTrip &trip = GetParam();
  // Both exports run with these same arguments, so their texts can be compared byte for byte.
  const std::string exportArguments = std::string(" --to ") + trip.format + " " + trip.choice;
  const std::string first = output("export details.lws" + exportArguments + " -o first");
  // Two exports that both left the details out would still be equal, so the first one must hold a
  // colour before the comparison means anything. Lavender belongs to the marker "Coloured long".
  ASSERT_TRUE(contains(read("first"), "Lavender")) << read("first");
  output(std::string("import empty.lws first --from ") + trip.format + " " + trip.importGroup +
         " -o imported.lws");
  EXPECT_EQ(output("export imported.lws" + exportArguments), read("first"));
  // The saved block is looked at as well, since equal exports do not show how the scene holds a
  // marker. Each piece runs to the marker's closing brace: Plain ends right after Enabled, so a
  // Colour, Length or Note line written for an absent detail would fail here.
  const std::string block = read("imported.lws");
  for (const char *kept :
       {"      Name Coloured long\n      Time 1.25\n      Enabled\n      Colour Lavender\n"
        "      Length 0.1\n    }\n",
        "      Name Noted\n      Time 1\n      Enabled\n      Note Hold, then \"go\"\n    }\n",
        "      Name Plain\n      Time 0.25\n      Enabled\n    }\n"})
    EXPECT_TRUE(contains(block, kept)) << kept << "\n" << block;
}

// With --all the import gets no --group, and the group names in the file decide where the markers
// land. The other cases name Cues on both sides.
INSTANTIATE_TEST_SUITE_P(Formats, DetailsRoundTrip,
                         ::testing::Values(DetailTrip{"csv", "--all", ""},
                                           DetailTrip{"csv", "--group Cues", "--group Cues"},
                                           DetailTrip{"json", "--all", ""},
                                           DetailTrip{"json", "--group Cues", "--group Cues"}),
                         [](const ::testing::TestParamInfo<DetailTrip> &param) {
                           return caseName(param.index, std::string(param.param.format) + " " +
                                                            param.param.choice);
                         });

// Eight markers cover three details, each there or not: 2 x 2 x 2. The rows without a detail leave
// its column empty. Frames are at the scene's 24 per second, so 1.25 s is frame 30. A note with a
// comma is quoted and its own quotes are doubled.
TEST_F(Details, CsvWritesTheDetailColumnsWhenAMarkerHasDetails) {
  EXPECT_EQ(output("export details.lws --to csv"),
            "group,name,time,frame,key,enabled,colour,length,note\r\n"
            "Cues,Plain,0.25,6,,1,,,\r\n"
            "Cues,Coloured,0.5,12,,1,Red,,\r\n"
            "Cues,Long,0.75,18,,1,,0.5,\r\n"
            "Cues,Noted,1,24,,1,,,\"Hold, then \"\"go\"\"\"\r\n"
            "Cues,Coloured long,1.25,30,,1,Lavender,0.1,\r\n"
            "Cues,Coloured noted,1.5,36,2,0,Cream,,Cue the door\r\n"
            "Cues,Long noted,1.75,42,,1,,2,Breath in\r\n"
            "Cues,All three,2,48,,1,Blue,1.5,\"Last, with a comma\"\r\n");
  // Plain has no details, yet the json gives it all three fields, with an empty text or 0 for what
  // is absent. Where no marker of the export has details the fields are left out, as the next test
  // checks.
  const std::string json = output("export details.lws --to json");
  EXPECT_TRUE(contains(json,
                       "\"name\": \"Plain\",\n          \"time\": 0.25,\n          "
                       "\"frame\": 6,\n          \"key\": 0,\n          \"enabled\": true,\n"
                       "          \"colour\": \"\",\n          \"length\": 0,\n"
                       "          \"note\": \"\"\n"))
      << json;
  EXPECT_TRUE(contains(json,
                       "\"colour\": \"Blue\",\n          \"length\": 1.5,\n"
                       "          \"note\": \"Last, with a comma\"\n"))
      << json;
}

// Files of markers without details are written as before they had any.
TEST_F(Details, ASceneWithoutDetailsExportsAsBefore) {
  EXPECT_EQ(output("export scene.lws --to csv --all"),
            "group,name,time,frame,key,enabled\r\n"
            "Blocking,Anticipation,0.5,12,1,1\r\n"
            "Blocking,\"Contact, \"\"hit\"\"\",1.25,30,2,1\r\n"
            "Lip sync,Hello,1.5,36,,1\r\n"
            "Lip sync,Breath,2,48,,0\r\n"
            "Lip sync,World,2.5,60,3,1\r\n");
  // Without detail fields, enabled is the marker's last field, so no comma may stand between it
  // and the closing brace.
  const std::string json = output("export scene.lws --to json --all");
  EXPECT_TRUE(contains(json, "\"key\": 3,\n          \"enabled\": true\n        }")) << json;
  // The words are searched for in the whole text, so this holds as long as no group or marker name
  // in scene.lws contains one of them.
  for (const char *field : {"colour", "length", "note"})
    EXPECT_FALSE(contains(json, field)) << field << "\n" << json;
}

// An import file and one row expected after it. The row is given whole, so it also shows the
// details that the file left alone.
struct Update {
  const char *file;  // imported with --merge into details.lws
  const char *from;
  const char *row;  // what the csv export then holds
};

class DetailUpdates : public TallymarkerProgram, public ::testing::WithParamInterface<Update> {};

// An imported marker sets the details it gives; the marker it updates keeps
// the others.
TEST_P(DetailUpdates, AnImportSetsWhatItGivesAndKeepsTheRest) {
  const Update &update = GetParam();
  write("update", update.file);
  const ProgramResult imported = run(std::string("import details.lws update --from ") +
                                     update.from + " --group Cues --merge -o updated.lws");
  // The export below needs updated.lws, so a failed import stops the test here with the program's
  // own message.
  ASSERT_EQ(imported.status, 0) << imported.err;
  const std::string rows = output("export updated.lws --to csv");
  EXPECT_TRUE(contains(rows, update.row)) << rows;
  // None of the update files has a marker at 1.75 s, so this one has to come through the merge as
  // it was.
  EXPECT_TRUE(contains(rows, "Cues,Long noted,1.75,42,,1,,2,Breath in\r\n")) << rows;
}

// Markers are matched by their moment, not their name: the first file renames the one at 2 s,
// which keeps its Blue, 1.5 and note. An empty csv cell leaves the old detail, and so do an empty
// text, 0 and null in json, so none of these clears a detail. The colour green is saved as Green,
// and the line end inside a quoted note becomes a space.
INSTANTIATE_TEST_SUITE_P(
    Files, DetailUpdates,
    ::testing::Values(
        // A file of an older tallymarker: no detail columns at all.
        Update{"group,name,time,frame,key,enabled\r\nCues,Renamed,2,48,,1\r\n", "csv",
               "Cues,Renamed,2,48,,1,Blue,1.5,\"Last, with a comma\"\r\n"},
        Update{"time,name,colour,length,note\n2,All three,green,,\n", "csv",
               "Cues,All three,2,48,,1,Green,1.5,\"Last, with a comma\"\r\n"},
        Update{"time,name,note\n0.5,Coloured,\"Two\nlines\"\n", "csv",
               "Cues,Coloured,0.5,12,,1,Red,,Two lines\r\n"},
        Update{"time,name,length\n0.25,Plain,0.75\n", "csv", "Cues,Plain,0.25,6,,1,,0.75,\r\n"},
        // A length is in seconds when the marker is given by its frame too.
        Update{"frame,name,length\n6,Plain,0.75\n", "csv", "Cues,Plain,0.25,6,,1,,0.75,\r\n"},
        Update{R"({"groups": [{"name": "Cues", "markers": [{"name": "Plain", "frame": 6,
               "length": 0.75}]}]})",
               "json", "Cues,Plain,0.25,6,,1,,0.75,\r\n"},
        Update{R"({"groups": [{"name": "Cues", "markers": [{"name": "Long", "time": 0.75,
               "colour": "Mint", "note": "Longer"}]}]})",
               "json", "Cues,Long,0.75,18,,1,Mint,0.5,Longer\r\n"},
        Update{R"({"groups": [{"name": "Cues", "markers": [{"name": "Noted", "time": 1,
               "colour": "", "length": 0, "note": null}]}]})",
               "json", "Cues,Noted,1,24,,1,,,\"Hold, then \"\"go\"\"\"\r\n"}),
    [](const ::testing::TestParamInfo<Update> &param) {
      return caseName(param.index, std::string(param.param.from) + " " + param.param.file);
    });

// A file with one bad detail and the part of the message that must name it. That part gives the
// place as well: a line of the csv, or a path into the json.
struct BadDetail {
  const char *file;
  const char *from;
  const char *error;
};

class BadDetails : public TallymarkerProgram, public ::testing::WithParamInterface<BadDetail> {};

TEST_P(BadDetails, AreRefusedByTheirPlace) {
  const BadDetail &bad = GetParam();
  write("bad", bad.file);
  const ProgramResult refused =
      run(std::string("import empty.lws bad --from ") + bad.from + " --group Cues -o out.lws");
  EXPECT_NE(refused.status, 0);
  EXPECT_TRUE(contains(refused.err, bad.error)) << refused.err;
  // One bad detail refuses the whole import: no scene is written, not even one without that
  // marker.
  EXPECT_FALSE(std::filesystem::exists(folder / "out.lws"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDetails,
    ::testing::Values(
        BadDetail{"time,colour\n1,Red\n2,Reddish\n", "csv",
                  "line 3: the colour \"Reddish\" is not Blue, Cyan, Green, Yellow, Red, Pink, "
                  "Purple, Fuchsia, Rose, Lavender, Sky, Mint, Lemon, Sand, Cocoa or Cream (or "
                  "empty for none)"},
        BadDetail{"time,colour\n1,Red Green\n", "csv", "line 2: the colour \"Red Green\""},
        BadDetail{"time,length\n1,-0.5\n", "csv",
                  "line 2: the length \"-0.5\" is not a number of seconds from 0 up (or empty "
                  "for none)"},
        BadDetail{"time,length\n1,soon\n", "csv", "line 2: the length \"soon\""},
        BadDetail{R"({"groups": [{"name": "Cues", "markers": [{"time": 1, "colour": 5}]}]})",
                  "json", "groups[0].markers[0].colour is not a text"},
        BadDetail{R"({"groups": [{"name": "Cues", "markers": [{"time": 1, "colour": "Teal"}]}]})",
                  "json", "groups[0].markers[0].colour is not Blue, Cyan,"},
        BadDetail{R"({"groups": [{"name": "Cues", "markers": [{"time": 1, "length": -1}]}]})",
                  "json", "groups[0].markers[0].length is not a number from 0 up"},
        BadDetail{R"({"groups": [{"name": "Cues", "markers": [{"time": 1, "note": 7}]}]})", "json",
                  "groups[0].markers[0].note is not a text"}),
    [](const ::testing::TestParamInfo<BadDetail> &param) {
      return caseName(param.index, std::string(param.param.from) + " " + param.param.file);
    });

// Positions are in frames under --frames, but lengths stay in seconds: Long stands at frame 18 and
// shows 0.5, not 12. A dash stands for an absent key, colour or length. Notes are not listed, so
// Noted looks like a marker without details.
TEST_F(Details, ListShowsColourAndLengthInAlignedColumns) {
  EXPECT_EQ(output("list details.lws --frames"),
            "Scene details.lws at 24 frames per second\n"
            "Group \"Cues\" (current): 8 markers\n"
            "    Frame     Key  Enabled  Colour    Length      Name\n"
            "    6         -    yes      -         -           Plain\n"
            "    12        -    yes      Red       -           Coloured\n"
            "    18        -    yes      -         0.5         Long\n"
            "    24        -    yes      -         -           Noted\n"
            "    30        -    yes      Lavender  0.1         Coloured long\n"
            "    36        2    no       Cream     -           Coloured noted\n"
            "    42        -    yes      -         2           Long noted\n"
            "    48        -    yes      Blue      1.5         All three\n");
}

// The markers stand on both sides of the limit, at 24 frames per second. The first ends at 1.5 +
// 0.5 = 2 s, frame 48, which is still in the range; the second ends at 2.25 s, frame 54. The third
// starts outside, at frame 72, and is reported once for that and not again for its end.
TEST_F(Details, CheckReportsALengthPastTheRenderRange) {
  // The messages give the line of each marker's opening in this text, 18 and 24, so a line added
  // or taken out above them shifts the expected numbers.
  write("long.lws",
        "LWSC\n3\n\nFirstFrame 1\nLastFrame 48\nFramesPerSecond 24\n\n"
        "Plugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n  Group {\n    Name Cues\n"
        "    Marker {\n      Name To the end\n      Time 1.5\n      Enabled\n      Length 0.5\n"
        "    }\n    Marker {\n      Name Past\n      Time 1.75\n      Enabled\n"
        "      Length 0.5\n    }\n    Marker {\n      Name Outside\n      Time 3\n"
        "      Enabled\n      Length 1\n    }\n  }\n}\nEndPlugin\n");
  const ProgramResult checked = run("check long.lws");
  EXPECT_EQ(checked.status, 1);
  EXPECT_EQ(checked.out,
            "long.lws: line 18: marker \"Past\" with a length of 0.5 s ends at frame 54, past the "
            "render range 1 to 48\n"
            "long.lws: line 24: marker \"Outside\" at frame 72 is outside the render range 1 to "
            "48\n"
            "long.lws: 2 problems found\n");
}
