// Each importer through the built program: what lands in the scene, read
// back with an export of the module's saved block.
#include <algorithm>

#include "interchange/program_fixture.h"

using Import = TallymarkerProgram;

namespace {

// The csv rows of the group after importing into the empty scene.
std::string rowsAfter(const Import &test, const std::string &import, const std::string &group) {
  // Each call writes out.lws anew, so a test may call this several times but finds the last import
  // there afterwards. The group is quoted for the shell because names such as Lip sync hold a
  // space.
  test.output("import empty.lws " + import + " --group \"" + group + "\" -o out.lws");
  return test.output("export out.lws --to csv --group \"" + group + "\"");
}

}  // namespace

TEST_F(Import, CsvColumnsByNameWithFramesAndQuotes) {
  EXPECT_EQ(rowsAfter(*this, "frames.csv --from csv", "Cut"),
            "group,name,time,frame,key,enabled\r\n"
            "Cut,\"Take \"\"one\"\", wide\",0.5,12,1,1\r\n"
            "Cut,Middle,1,24,,1\r\n"
            "Cut,two  lines,1.5,36,,1\r\n");
}

// The frames of the file are read at 12 per second, but the offset counts in the scene's 24.
// Middle, at frame 24, lands at 24 / 12 + 24 / 24 = 3 s, which the export writes as frame 72. An
// offset counted at the file's rate would give 4 s.
TEST_F(Import, CsvFramesAtAnotherRateAndAnOffset) {
  EXPECT_TRUE(contains(rowsAfter(*this, "frames.csv --from csv --fps 12 --offset 24", "Cut"),
                       "Cut,Middle,3,72,,1\r\n"));
}

// No --group is given, so the groups of the file come over under their own names, even one without
// markers, and so does its choice of the current group. The export without --group then takes that
// group. Third shows an unrounded frame: 0.1 s times 24 is 2.4000000000000004 as a double.
TEST_F(Import, JsonKeepsItsGroupsCurrentGroupAndFramesAtItsRate) {
  output("import empty.lws markers.json --from json -o out.lws");
  const std::string listed = output("list out.lws --seconds");
  EXPECT_TRUE(contains(listed, "Group \"Notes\" (current): 2 markers")) << listed;
  EXPECT_TRUE(contains(listed, "Group \"Empty\": 0 markers")) << listed;
  EXPECT_TRUE(contains(output("export out.lws --to csv"),
                       "Notes,Third,0.1,2.4000000000000004,,0\r\nNotes,By frame,0.5,12,5,1\r\n"));
}

TEST_F(Import, RhubarbShapesNamedIntoLipSync) {
  EXPECT_EQ(rowsAfter(*this, "mouth.tsv --from rhubarb --shape-names shapes.txt", "Lip sync"),
            "group,name,time,frame,key,enabled\r\n"
            "Lip sync,X,0,0,,1\r\n"
            "Lip sync,\"Closed (M, B, P)\",0.25,6,,1\r\n"
            "Lip sync,Open wide,0.4,9.600000000000001,,1\r\n");
}

// The parameter is the file's extension and, further down, the name of the test case.
class RhubarbForms : public TallymarkerProgram,
                     public ::testing::WithParamInterface<const char *> {};

// A cue's length is its end less its start, taken in doubles and not rounded, hence 0.4 - 0.25 =
// 0.15000000000000002. The tab-separated form gives no ends, so its export has no detail columns;
// apart from those the rows agree.
TEST_P(RhubarbForms, GiveTheSameCuesAsTheTabSeparatedForm) {
  const std::string file = std::string("mouth.") + GetParam();
  EXPECT_EQ(rowsAfter(*this, "mouth.tsv --from rhubarb --shape-names shapes.txt", "Lip sync"),
            "group,name,time,frame,key,enabled\r\nLip sync,X,0,0,,1\r\n"
            "Lip sync,\"Closed (M, B, P)\",0.25,6,,1\r\n"
            "Lip sync,Open wide,0.4,9.600000000000001,,1\r\n");
  // These forms give each cue's end as well: the cue lasts to it.
  EXPECT_EQ(rowsAfter(*this, file + " --from rhubarb --shape-names shapes.txt", "Lip sync"),
            "group,name,time,frame,key,enabled,colour,length,note\r\nLip sync,X,0,0,,1,,0.25,\r\n"
            "Lip sync,\"Closed (M, B, P)\",0.25,6,,1,,0.15000000000000002,\r\n"
            "Lip sync,Open wide,0.4,9.600000000000001,,1,,0.19999999999999996,\r\n");
}

INSTANTIATE_TEST_SUITE_P(Files, RhubarbForms, ::testing::Values("json", "xml"),
                         [](const ::testing::TestParamInfo<const char *> &param) {
                           return std::string(param.param);
                         });

// Frame 1 of the file is the scene's time 0, so a cue at 1 s stands on frame 13 there: (13 - 1) /
// 12. The export then counts it at the scene's 24 per second.
TEST_F(Import, MohoFramesCountFromOneAtTheToolsRate) {
  EXPECT_EQ(rowsAfter(*this, "mouth.dat --from moho --fps 12", "Lip sync"),
            "group,name,time,frame,key,enabled\r\n"
            "Lip sync,rest,0,0,,1\r\nLip sync,MBP,1,24,,1\r\nLip sync,E,2,48,,1\r\n");
}

// A region's marker runs to the region's end; with --regions both its end
// is a point marker of its own.
TEST_F(Import, AudacityRegionsAtTheirStartOrBothEnds) {
  // The region from 1.25 to 2 s becomes one marker with a length of 0.75.
  EXPECT_EQ(rowsAfter(*this, "labels.txt --from audacity", "Audio"),
            "group,name,time,frame,key,enabled,colour,length,note\r\n"
            "Audio,Point,0.5,12,,1,,,\r\nAudio,Region,1.25,30,,1,,0.75,\r\n");
  // The start marker keeps its length when the end gets a marker of its own.
  EXPECT_TRUE(contains(rowsAfter(*this, "labels.txt --from audacity --regions both", "Audio"),
                       "Audio,Region,1.25,30,,1,,0.75,\r\nAudio,Region (end),2,48,,1,,,\r\n"));
  // The scene is imported again because the call above left the extra end marker in out.lws. On
  // the way out the length becomes an end once more, 1.25 + 0.75 = 2, and a marker without a
  // length is written with its start as its end.
  output("import empty.lws labels.txt --from audacity --group Audio -o out.lws");
  EXPECT_EQ(output("export out.lws --to audacity"), "0.5\t0.5\tPoint\n1.25\t2\tRegion\n");
}

TEST_F(Import, EdlMarkersFromTheStartTimecode) {
  EXPECT_EQ(rowsAfter(*this, "markers.edl --from edl", "Cut"),
            "group,name,time,frame,key,enabled,colour,length,note\r\n"
            "Cut,Shot 12 starts,1,24,,1,Red,,\r\n"
            "Cut,Note,2.5,60,,1,Blue,0.5,\r\n");
}

// Drop-frame timecode skips the labels ;00 and ;01 at the start of a minute, except each tenth
// one, so 00:01:00;02 is frame 1800. At 29.97 per second that is 60.06006006006006 s, not 60.
TEST_F(Import, EdlDropFrameTimecode) {
  const std::string rows = rowsAfter(
      *this, "dropframe.edl --from edl --fps 29.97 --drop-frame --start-timecode \"00:00:00;00\"",
      "Cut");
  EXPECT_TRUE(contains(rows, "Cut,A minute,60.06006006006006,")) << rows;
  // The same list without --drop-frame is refused rather than read with the wrong count of frames.
  const ProgramResult wrong = run("import empty.lws dropframe.edl --from edl --group Cut -o x");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_TRUE(contains(wrong.err, "line 2: the list is in drop-frame timecode")) << wrong.err;
}

// The time 2.0000000001 is close enough to 2 to be the same moment, so Breath is renamed, takes
// the file's exact time and comes back enabled, as the file has no enabled column. A key belongs
// to one marker of the group: New brings key 3, so World loses it.
TEST_F(Import, MergeUpdatesTheSameMomentAndReplaceEmpties) {
  write("more.csv", "time,name,key\n2.0000000001,Breath again,\n3,New,3\n");
  output("import scene.lws more.csv --from csv --group \"Lip sync\" --merge -o merged.lws");
  EXPECT_EQ(output("export merged.lws --to csv --group \"Lip sync\""),
            "group,name,time,frame,key,enabled\r\nLip sync,Hello,1.5,36,,1\r\n"
            "Lip sync,Breath again,2.0000000001,48.0000000024,,1\r\nLip sync,World,2.5,60,,1\r\n"
            "Lip sync,New,3,72,3,1\r\n");
  // This starts from scene.lws again and not from the merged scene. Of the group's old markers
  // none stays, so two rows are left.
  output("import scene.lws more.csv --from csv --group \"Lip sync\" --replace -o replaced.lws");
  EXPECT_EQ(output("export replaced.lws --to csv --group \"Lip sync\""),
            "group,name,time,frame,key,enabled\r\n"
            "Lip sync,Breath again,2.0000000001,48.0000000024,,1\r\nLip sync,New,3,72,3,1\r\n");
}

// Each marker keeps its own details and key through a merge, and a group
// the file names again after another takes the markers of both runs.
TEST_F(Import, CsvMarkersLandWithTheirGroupsDetailsAndKeys) {
  // Lip sync is named twice with Other in between. Hi falls on Hello's moment, 1.5 s, and updates
  // it, while Late is added. World keeps key 3 this time, since no imported marker asks for it.
  write("details.csv",
        "group,name,time,key,colour,length,note\n"
        "Lip sync,Hi,1.5,4,Red,0.5,Say hi\nOther,O,1,,,,\nLip sync,Late,9,,Blue,,Last\n");
  output("import scene.lws details.csv --from csv --merge -o merged.lws");
  // The groups stand in the scene's order with the new one last, and the markers of each by time.
  EXPECT_EQ(
      output("export merged.lws --to csv --all"),
      "group,name,time,frame,key,enabled,colour,length,note\r\n"
      "Blocking,Anticipation,0.5,12,1,1,,,\r\nBlocking,\"Contact, \"\"hit\"\"\",1.25,30,2,1,,,\r\n"
      "Lip sync,Hi,1.5,36,4,1,Red,0.5,Say hi\r\nLip sync,Breath,2,48,,0,,,\r\n"
      "Lip sync,World,2.5,60,3,1,,,\r\nLip sync,Late,9,216,,1,Blue,,Last\r\n"
      "Other,O,1,24,,1,,,\r\n");
  // With --group the file's groups give way: every marker lands in that one.
  EXPECT_EQ(rowsAfter(*this, "details.csv --from csv", "Mixed"),
            "group,name,time,frame,key,enabled,colour,length,note\r\n"
            "Mixed,O,1,24,,1,,,\r\nMixed,Hi,1.5,36,4,1,Red,0.5,Say hi\r\n"
            "Mixed,Late,9,216,,1,Blue,,Last\r\n");
}

// Near 9.3e6 s neighbouring doubles lie 2^-29 s apart, about 1.86e-9. A fixed tolerance of 1e-9 s
// would therefore take the two times below for different moments and add a second marker.
TEST_F(Import, MergeFindsTheSameMomentOneBitAwayFarAlongTheTimeline) {
  // Beyond about 4.5e6 s one bit of a time is wider than 1e-9 s.
  write("far.csv", "time,name\n9328797.144337045,Far\n");
  write("next.csv", "time,name\n9328797.144337047,Far again\n");
  output("import empty.lws far.csv --from csv --group Far -o far.lws");
  output("import far.lws next.csv --from csv --group Far --merge -o merged.lws");
  const std::string rows = output("export merged.lws --to csv --group Far");
  EXPECT_TRUE(contains(rows, "\nFar,Far again,9328797.144337047,")) << rows;
  // Two line ends are the header and one row: the marker was updated and not added beside the old
  // one.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 2) << rows;
}

// Without -o or --in-place the new scene goes to the standard output and the file is left alone.
// That is why the second import starts from the same text and must write the very bytes the first
// one printed, with the former text kept in scene.lws.bak.
TEST_F(Import, TheSceneChangesOnlyInPlaceAndKeepsABackup) {
  const std::string before = read("scene.lws");
  const std::string toStdout = output("import scene.lws mouth.tsv --from rhubarb --group Mouth");
  EXPECT_TRUE(contains(toStdout, "    Name Mouth\n")) << toStdout;
  EXPECT_EQ(read("scene.lws"), before);
  output("import scene.lws mouth.tsv --from rhubarb --group Mouth --in-place");
  EXPECT_EQ(read("scene.lws.bak"), before);
  EXPECT_EQ(read("scene.lws"), toStdout);
}

TEST_F(Import, AnInPlaceWriteThatFailsLeavesTheSceneAndAnOlderBackup) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no file size limit (ulimit -f) to make a write fail";
#endif
  // A backup that is already there shows whether a failed write puts the old one back: its text
  // differs from the scene's, so a fresh copy left in its place would be noticed.
  write("scene.lws.bak", "an older backup\n");
  std::string rows = "time,name\n";
  // Two thousand markers make the new scene far larger than the limit set below, so its write has
  // to fail partway.
  for (int at = 0; at < 2000; ++at)
    rows += std::to_string(at) + ",Beat " + std::to_string(at) + "\n";
  write("many.csv", rows);
  // The scene's size serves twice: as the text that must survive, and to set the limit. A scene of
  // 1000 bytes, say, gives 1000 / 512 + 2 = 3 blocks of 512 bytes, enough for a copy of it.
  const std::string before = read("scene.lws");
  // Files may grow to a few blocks only (failing writes, not a signal): the
  // backup's copy fits, the new scene does not.
  const std::string command =
      "trap '' XFSZ && ulimit -f " + std::to_string(before.size() / 512 + 2) + " && " +
      program("import scene.lws many.csv --from csv --group Many --in-place") + " 2>/dev/null";
  EXPECT_EQ(shell(command), 1);
  EXPECT_EQ(read("scene.lws"), before);
  EXPECT_EQ(read("scene.lws.bak"), "an older backup\n");
  // The failed run must clear up after itself too: no working file with one of these marks in its
  // name may be left beside the scene.
  for (const auto &entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".staged-"), std::string::npos) << entry.path();
    EXPECT_EQ(name.find(".saving-"), std::string::npos) << entry.path();
  }
}

// The scene has no entry for the master, so the import must add one around the block, and the
// scene's own settings have to stay.
TEST_F(Import, ASceneWithoutTheMasterGetsIt) {
  output("import empty.lws mouth.tsv --from rhubarb --group Mouth -o out.lws");
  const std::string scene = read("out.lws");
  EXPECT_TRUE(contains(scene, "Plugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n"))
      << scene;
  EXPECT_TRUE(contains(scene, "FirstFrame 1\nLastFrame 120\n")) << scene;
}

// When the module refuses the block that the scene holds, the import stops with the module's
// message and writes nothing, since going on would lose what that block contains.
TEST_F(Import, ARefusedBlockIsNeverOverwritten) {
  const ProgramResult result = run("import refused.lws mouth.tsv --from rhubarb --group M -o o");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "Unsupported Version")) << result.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "o"));
}

// Names are brought into the block's form before they are compared. The leading blanks of "  Lip
// sync" go, so its marker joins the scene's three there; the tab and the line end each become a
// space. The current group's name needs the same change, or it would no longer match its group.
TEST_F(Import, GroupNamesAreMadeNamesTheBlockCanHold) {
  write("groups.json",
        "{\"currentGroup\": \"Tab\\there\\n}\", \"groups\": ["
        "{\"name\": \"  Lip sync\", \"markers\": [{\"name\": \"Late\", \"time\": 3}]},"
        "{\"name\": \"Tab\\there\\n}\", \"markers\": [{\"name\": \"Kept\", \"time\": 2}]}]}");
  output("import scene.lws groups.json --from json --merge -o out.lws");
  const std::string listed = output("list out.lws --seconds");
  EXPECT_TRUE(contains(listed, "Group \"Lip sync\": 4 markers")) << listed;
  EXPECT_TRUE(contains(listed, "Group \"Tab here }\" (current): 1 marker")) << listed;
  EXPECT_TRUE(contains(output("export out.lws --to csv"),
                       "Tab here },Kept,2,48,,1\r\n"));
}

// An edit list carries neither keys nor the enabled state. Through the merge World must keep its
// key 3 and Breath must stay off, as the scene has them.
TEST_F(Import, AMergedFileWithoutKeysOrStatesLeavesTheMarkersTheirOwn) {
  output("export scene.lws --to edl -o editor.edl");
  output("import scene.lws editor.edl --from edl --group \"Lip sync\" --merge -o back.lws");
  // The list gives each marker the colour Blue, which it writes for a marker without one.
  EXPECT_EQ(output("export back.lws --to csv"),
            "group,name,time,frame,key,enabled,colour,length,note\r\n"
            "Lip sync,Hello,1.5,36,,1,Blue,,\r\nLip sync,Breath,2,48,,0,Blue,,\r\n"
            "Lip sync,World,2.5,60,3,1,Blue,,\r\n");
}

// First and Second share the moment 1 s. Markers of one file are not matched against each other,
// or the second would overwrite the first and the count would be too high.
TEST_F(Import, MarkersOfOneFileAtOneMomentAllLandAndTheCountSaysSo) {
  const ProgramResult first =
      run("import empty.lws same_moment.txt --from audacity --group A "
          "-o one.lws");
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(contains(first.err, "4 markers imported")) << first.err;
  const std::string rows = output("export one.lws --to csv");
  EXPECT_TRUE(contains(rows, "A,First,1,24,,1\r\nA,Second,1,24,,1\r\n")) << rows;
  // The scene's own two markers at one moment come back as two.
  output("import empty.lws same_moment.txt --from audacity --group A --merge -o again.lws");
  // The group's own export, read without --merge, must give both markers back as well.
  write("own.csv", output("export again.lws --to csv"));
  output("import empty.lws own.csv --from csv -o own.lws");
  EXPECT_EQ(output("export own.lws --to csv"), rows);
  // --merge matches the group's markers only: the same file merged again
  // updates each of them and adds none.
  const ProgramResult merged =
      run("import one.lws same_moment.txt --from audacity --group A --merge -o merged.lws");
  EXPECT_TRUE(contains(merged.err, "4 markers imported")) << merged.err;
  // Equal rows mean that each imported marker found a partner of its own. Were one scene marker
  // matched twice, First would be lost to Second or a marker would be added.
  EXPECT_EQ(output("export merged.lws --to csv"), rows);
}

// An event's line in an edit list begins with its number, so a comment such as "2nd take" could be
// taken for a new event. It has to stay the note of the event above it.
TEST_F(Import, EdlCommentsWhoseNoteBeginsWithADigitBelongToTheirEvent) {
  EXPECT_EQ(rowsAfter(*this, "digit_note.edl --from edl", "Cut"),
            "group,name,time,frame,key,enabled,colour,length,note\r\n"
            "Cut,Marker 1,1,24,,1,Purple,,2nd take\r\n"
            "Cut,Marker 2,2,48,,1,Green,,10 frames late\r\n");
}

TEST_F(Import, EdlLocatorsAreMarkersInTheirEventsSourceTime) {
  EXPECT_EQ(rowsAfter(*this, "locators.edl --from edl", "Cut"),
            "group,name,time,frame,key,enabled,colour,length,note\r\n"
            "Cut,ANIM FIX NEEDED,1,24,,1,Red,,\r\n"
            "Cut,Hold here,2.5,60,,1,Green,,\r\n");
}

// The parameter is the format's name and also the file's extension, except for audacity, whose
// file ends in txt. Were a lone carriage return no line end, each of these files would be one long
// line and its three markers would not be found.
class LoneCarriageReturns : public TallymarkerProgram,
                            public ::testing::WithParamInterface<const char *> {};

TEST_P(LoneCarriageReturns, EndLinesInEveryReader) {
  const std::string import =
      std::string("cr.") + (std::string(GetParam()) == "audacity" ? "txt" : GetParam());
  // An edit list gives every marker a colour.
  const std::string colour = std::string(GetParam()) == "edl" ? "Blue" : "";
  const std::string rows =
      colour.empty() ? "group,name,time,frame,key,enabled\r\nCut,One,1,24,,1\r\nCut,Two,2,48,,1\r\n"
                       "Cut,Three,3,72,,1\r\n"
                     : "group,name,time,frame,key,enabled,colour,length,note\r\n"
                       "Cut,One,1,24,,1,Blue,,\r\nCut,Two,2,48,,1,Blue,,\r\n"
                       "Cut,Three,3,72,,1,Blue,,\r\n";
  EXPECT_EQ(rowsAfter(*this, import + " --from " + GetParam(), "Cut"), rows);
}

INSTANTIATE_TEST_SUITE_P(Formats, LoneCarriageReturns, ::testing::Values("csv", "audacity", "edl"),
                         [](const ::testing::TestParamInfo<const char *> &param) {
                           return std::string(param.param);
                         });

// The list is well formed and simply has no markers. Going on with --replace would empty the
// group, so the import fails instead and writes no scene.
TEST_F(Import, AFileWithoutMarkersNeverReplacesAGroupsMarkers) {
  write("none.edl", "TITLE: None\nFCM: NON-DROP FRAME\n");
  const ProgramResult result =
      run("import scene.lws none.edl --from edl --group \"Lip sync\" --replace -o out.lws");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "none.edl: no markers found, so --replace leaves"))
      << result.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "out.lws"));
}

// A bar inside the name does not end it, and neither does one before x:y; the name runs up to the
// D field. No start timecode is given, and 01:00:01:00 lands at 1 s, so the list is taken to start
// at one hour.
TEST_F(Import, AnEdlMarkerNameRunsToTheNextCommentField) {
  write("bars.edl",
        "001  001      V     C        01:00:01:00 01:00:01:01 01:00:01:00 01:00:01:01\n"
        " |C:Blue |M:A | B pipe |x:y |D:1\n");
  EXPECT_TRUE(contains(rowsAfter(*this, "bars.edl --from edl", "Cut"), "Cut,A | B pipe |x:y,1,"));
}

// One bad line gives a warning and the rest is still imported with status 0. The count of 7 takes
// in the two end markers that --regions both adds. Swapped gives its later time first and is
// turned round: it starts at 4 s with a length of 1. A label without text is kept with an empty
// name.
TEST_F(Import, AudacityReadsWhatTheEditorsOwnImporterReads) {
  const ProgramResult result =
      run("import empty.lws lenient.txt --from audacity --group A --regions both -o out.lws");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(contains(result.err,
                       "tallymarker: warning: lenient.txt: line 6 skipped: a label "
                       "line begins with its start time in seconds\n"))
      << result.err;
  EXPECT_TRUE(contains(result.err, "7 markers imported")) << result.err;
  EXPECT_EQ(output("export out.lws --to csv"),
            "group,name,time,frame,key,enabled,colour,length,note\r\nA,part 1,0.5,12,,1,,0.4,\r\n"
            "A,part 1 (end),0.9,21.6,,1,,,\r\nA,Legacy label,2.5,60,,1,,,\r\nA,,3,72,,1,,,\r\n"
            "A,Swapped,4,96,,1,,1,\r\nA,Swapped (end),5,120,,1,,,\r\nA,Text,6,144,,1,,,\r\n");
}

TEST_F(Import, OtioMarkersOfTheStackTracksAndClipsAtTheirPlaceOnTheTimeline) {
  // Written by OpenTimelineIO, with one clip and marker in the older
  // schemas (Clip.1, Marker.1), a trimmed track, a transition and a clip
  // placed by its media's range.
  EXPECT_EQ(
      rowsAfter(*this, "timeline.otio --from otio", "Edit"),
      "group,name,time,frame,key,enabled,colour,length,note\r\nEdit,On track,0.5,12,,1,Cyan,,\r\n"
      "Edit,In clip,1.5,36,,1,Sand,,\r\nEdit,Old marker,1.75,42,,1,Purple,,\r\n"
      "Edit,Stack note,2.5,60,,1,Green,0.5,check the cut\r\n");
}

// Neither time falls on a whole frame at 24 per second (0.1 s is frame 2.4), so rounding on the
// way would show. The key and the disabled state of Tenth must come back from the otio file too.
TEST_F(Import, OtioKeepsKeysAndStatesAndExactTimesOfOurOwnFiles) {
  write("odd.csv", "time,name,key,enabled\n0.1,Tenth,4,0\n0.4,Fourth,,1\n");
  output("import empty.lws odd.csv --from csv --group Odd -o odd.lws");
  output("export odd.lws --to otio -o odd.otio");
  output("import empty.lws odd.otio --from otio --group Odd -o back.lws");
  EXPECT_EQ(output("export back.lws --to csv"), output("export odd.lws --to csv"));
}

// Late stands at 3731 s, which is 1:02:11, so hours are read as well as minutes. The region's end
// marker lies at 5.25 + 4 = 9.25 s, frame 222.
TEST_F(Import, ReaperMarkersAndRegionsInMinutesAndHours) {
  EXPECT_EQ(rowsAfter(*this, "regions.csv --from reaper", "Mix"),
            "group,name,time,frame,key,enabled,colour,length,note\r\nMix,Intro,1.5,36,,1,,,\r\n"
            "Mix,\"Verse, first\",5.25,126,,1,,4,\r\nMix,Late,3731,89544,,1,,,\r\n");
  EXPECT_TRUE(contains(rowsAfter(*this, "regions.csv --from reaper --regions both", "Mix"),
                       "Mix,\"Verse, first (end)\",9.25,222,,1,,,\r\n"));
}

// A time of an hour or more gets an hour field: 3725.25 s is 1:02:05.250. The first time is
// rounded from 0.0416666 to 0.042 s and gives a warning, which --round turns off.
TEST_F(Import, ReaperListsAreWrittenToTheMillisecond) {
  write("times.csv", "time,name\n0.0416666,\"Odd, one\"\n3725.25,Late\n");
  output("import empty.lws times.csv --from csv --group T -o times.lws");
  const ProgramResult list = run("export times.lws --to reaper");
  EXPECT_EQ(list.out,
            "#,Name,Start,End,Length\r\nM1,\"Odd, one\",0:00.042,,\r\n"
            "M2,Late,1:02:05.250,,\r\n");
  EXPECT_TRUE(contains(list.err,
                       "\"Odd, one\" at 0.0416666 s is not on a whole millisecond: "
                       "written at 0:00.042"))
      << list.err;
  EXPECT_EQ(run("export times.lws --to reaper --round").err, "");
}

TEST_F(Import, PremiereMarkerListsInUtf16AtTheirFrameRate) {
  // The list counts 25 frames a second and the export 24: 2.48 s is frame 62 of the list but 59.52
  // of the scene. The names come back in UTF-8, one with a character that takes a pair in UTF-16.
  // The last literal is split because the b and e of "ber" would otherwise be read as part of the
  // hex escape.
  EXPECT_EQ(
      rowsAfter(*this, "premiere.csv --from premiere --fps 25", "Cut"),
      "group,name,time,frame,key,enabled,colour,length,note\r\nCut,Intro,1,24,,1,,,First beat\r\n"
      "Cut,Chapter 2,2.48,59.519999999999996,,1,,0.52,\r\n"
      "Cut,Caf\xC3\xA9 \xF0\x9F\x8E\xAC,4,96,,1,,,\xC3\x9C"
      "ber\r\n");
}

// The length 8 is given because the text holds zero bytes: a byte-order mark, M, the unit D800 and
// a line end, two bytes each. D800 needs a second half after it.
TEST_F(Import, PremiereMarkerListsInUtf8WithDropFrameAndAStartTimecode) {
  // A lone half of a UTF-16 character pair is refused.
  write("half.csv", std::string("\xFF\xFEM\0\x00\xD8\n\0", 8));
  const ProgramResult half = run("import empty.lws half.csv --from premiere --group C -o x.lws");
  EXPECT_TRUE(contains(half.err,
                       "half.csv: line 1: the UTF-16 text holds half of a character "
                       "pair"))
      << half.err;
  // Here the fields are parted by tabs, and semicolons stand throughout the timecodes. From the
  // start at one hour, 01;01;00;02 is 1800 frames on, as two labels are dropped at the minute.
  write("drop.txt",
        "Marker Name\tDescription\tIn\tOut\tDuration\tMarker Type\n"
        "A minute\t\t01;01;00;02\t01;01;00;02\t00;00;00;00\tComment\n");
  const std::string rows = rowsAfter(*this,
                                     "drop.txt --from premiere --fps 29.97 --drop-frame "
                                     "--start-timecode \"01:00:00;00\"",
                                     "Cut");
  EXPECT_TRUE(contains(rows, "Cut,A minute,60.06006006006006,")) << rows;
}

TEST_F(Import, PapagayoPhonemesAtTheProjectsRateAndWordsWhenAsked) {
  EXPECT_EQ(rowsAfter(*this, "hello.pgo --from papagayo", "Lip sync"),
            "group,name,time,frame,key,enabled\r\nLip sync,E,0.16666666666666666,4,,1\r\n"
            "Lip sync,L,0.5,12,,1\r\nLip sync,WQ,1.1666666666666667,28,,1\r\n"
            "Lip sync,O,1.6666666666666667,40,,1\r\nLip sync,rest,2.1666666666666665,52,,1\r\n");
  // With --words a word comes as a marker with a length, and the phoneme that begins at the same
  // moment stays as one of its own after it. The lengths bring in the detail columns, so the
  // phoneme rows gain three empty ones.
  const std::string words = rowsAfter(*this, "hello.pgo --from papagayo --words", "Lip sync");
  EXPECT_TRUE(contains(words,
                       "Lip sync,Hello,0.16666666666666666,4,,1,,0.8333333333333334,\r\n"
                       "Lip sync,E,0.16666666666666666,4,,1,,,\r\n"))
      << words;
  EXPECT_TRUE(contains(words, "Lip sync,world,1.1666666666666667,28,,1,,1.3333333333333333,\r\n"))
      << words;
}

// The scene written keeps the line ends the scene has, wherever it goes.
struct LineEnds {
  const char *newline;
  const char *writeTo;  // the arguments that say where the scene goes
  // Empty when the scene goes to the standard output.
  const char *written;  // the file that then holds it
};

class ImportLineEnds : public TallymarkerProgram, public ::testing::WithParamInterface<LineEnds> {};

TEST_P(ImportLineEnds, AreKeptAsTheSceneHasThem) {
  const LineEnds &ends = GetParam();
  std::string scene;
  for (char c : original("scene.lws"))
    scene += c == '\n' ? std::string(ends.newline) : std::string(1, c);
  write("ends.lws", scene);
  const std::string out =
      output(std::string("import ends.lws mouth.tsv --from rhubarb --group M ") + ends.writeTo);
  const std::string written = *ends.written ? read(ends.written) : out;
  // This line is one the import adds, so it shows that new text takes the scene's line ends and
  // not just the lines copied from it.
  ASSERT_TRUE(contains(written, "    Name M" + std::string(ends.newline))) << written;
  std::size_t lines = 0, crlf = 0;
  for (std::size_t at = 0; at < written.size(); ++at)
    if (written[at] == '\n') {
      ++lines;
      crlf += at > 0 && written[at - 1] == '\r';
    }
  // Either every line ends in a carriage return and a line feed or none does; a mixture fails.
  EXPECT_EQ(crlf, std::string(ends.newline) == "\r\n" ? lines : 0) << written;
  // Each carriage return must belong to such a pair, so a doubled or a lone one is caught here.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\r'), static_cast<std::ptrdiff_t>(crlf));
}

INSTANTIATE_TEST_SUITE_P(Table, ImportLineEnds,
                         ::testing::Values(LineEnds{"\n", "", ""}, LineEnds{"\r\n", "", ""},
                                           LineEnds{"\n", "-o out.lws", "out.lws"},
                                           LineEnds{"\r\n", "-o out.lws", "out.lws"},
                                           LineEnds{"\n", "--in-place", "ends.lws"},
                                           LineEnds{"\r\n", "--in-place", "ends.lws"}),
                         [](const ::testing::TestParamInfo<LineEnds> &param) {
                           return caseName(
                               param.index,
                               std::string(param.param.newline[0] == '\r' ? "crlf " : "lf ") +
                                   param.param.writeTo);
                         });

// The markers already in the scene keep their colour, length and note when
// an import adds to their group, also one the import updates at its moment.
TEST_F(Import, MarkersInTheSceneKeepTheirDetails) {
  write("details.lws",
        "LWSC\n3\n\nFramesPerSecond 24\nPlugin MasterHandler 1 RX-D_TallyMarker\n"
        "TallyMarker 1 {\n  Group {\n    Name Cut\n    Marker {\n      Time 1.5\n      Enabled\n"
        "      Colour Red\n      Length 2\n      Note Fix it\n    }\n    Marker {\n"
        "      Time 9\n      Colour Blue\n    }\n  }\n  CurrentGroup 0\n}\n"
        "EndPlugin\n");
  // Of the file's markers, "two  lines" falls on 1.5 s and gives its name to the marker there,
  // which keeps its details. None is at 9 s, and that marker stays as it was, still without an
  // Enabled line.
  output("import details.lws frames.csv --from csv --group Cut --merge -o out.lws");
  const std::string saved = read("out.lws");
  EXPECT_TRUE(contains(saved,
                       "      Name two  lines\n      Time 1.5\n      Enabled\n"
                       "      Colour Red\n      Length 2\n      Note Fix it\n    }\n"))
      << saved;
  EXPECT_TRUE(contains(saved, "      Time 9\n      Colour Blue\n    }\n")) << saved;
}

// Lines of the master's entry after its block, which the module does not
// read, stay where they stand through an import, with a warning; blank ones
// without a word, and a list of such a scene works as any other.
TEST_F(Import, LinesAfterTheBlockStayWhereTheyStand) {
  const std::string block =
      "LWSC\n3\n\nFramesPerSecond 24\nPlugin MasterHandler 1 RX-D_TallyMarker\n"
      "TallyMarker 1 {\n  Group {\n    Name Cut\n  }\n  CurrentGroup 0\n}\n";
  write("stray.lws", block + "Stray text\n\nEndPlugin\n");
  write("blank.lws", block + "\nEndPlugin\n");
  const ProgramResult stray = run("import stray.lws frames.csv --from csv --group Cut -o out.lws");
  EXPECT_EQ(stray.status, 0) << stray.err;
  EXPECT_TRUE(contains(stray.err,
                       "warning: stray.lws: line 5: RX-D_TallyMarker did not read "
                       "lines 12 to 13 of its entry"))
      << stray.err;
  EXPECT_TRUE(contains(read("out.lws"), "  CurrentGroup 0\n}\nStray text\n\nEndPlugin\n"))
      << read("out.lws");
  const ProgramResult blank = run("import blank.lws frames.csv --from csv --group Cut -o out.lws");
  EXPECT_EQ(blank.status, 0) << blank.err;
  EXPECT_FALSE(contains(blank.err, "warning")) << blank.err;
  EXPECT_TRUE(contains(read("out.lws"), "  CurrentGroup 0\n}\n\nEndPlugin\n")) << read("out.lws");
  EXPECT_EQ(run("list blank.lws").status, 0);
}

// Colour, length and note land in the scene and leave it in the formats that hold them.
TEST_F(Import, MarkerDetailsTravelThroughTheScene) {
  // The notes begin with digits and must be written as they were read. A marker without a length
  // goes out with a duration of one frame, D:1.
  output("import empty.lws digit_note.edl --from edl --group Cut -o notes.lws");
  const std::string edl = output("export notes.lws --to edl");
  EXPECT_TRUE(contains(edl, "\n2nd take |C:ResolveColorPurple |M:Marker 1 |D:1\n")) << edl;
  EXPECT_TRUE(contains(edl, "\n10 frames late |C:ResolveColorGreen |M:Marker 2 |D:1\n")) << edl;
  output("import empty.lws regions.csv --from reaper --group Mix -o mix.lws");
  EXPECT_TRUE(contains(output("export mix.lws --to reaper"),
                       "R1,\"Verse, first\",0:05.250,0:09.250,0:04.000\r\n"));
  output("import empty.lws timeline.otio --from otio --group Edit -o edit.lws");
  const std::string otio = output("export edit.lws --to otio");
  EXPECT_TRUE(contains(otio, "\"colour\": \"Sand\"")) << otio;  // ORANGE, the nearest of ours
  EXPECT_TRUE(contains(otio, "\"comment\": \"check the cut\"")) << otio;
  EXPECT_TRUE(contains(otio, "\"value\": 12.0\n")) << otio;  // its length in frames
}

// The module saves a name past its longest cut: its block then differs from
// the one handed over, and the markers it kept are counted instead.
TEST_F(Import, AMarkerWhoseNameTheModuleCutsLandsAndIsCounted) {
  // The name is 70,000 characters long and the module keeps 64 x 1024 = 65,536 of them. The cut
  // name must not make the import take the marker for lost.
  write("long.csv", "time,name\n1," + std::string(70'000, 'y') + "\n2,Short\n");
  const ProgramResult result = run("import empty.lws long.csv --from csv --group G -o out.lws");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(contains(result.err, "2 markers imported")) << result.err;
  EXPECT_EQ(output("export out.lws --to csv"), "group,name,time,frame,key,enabled\r\nG," +
                                                   std::string(64 * 1024, 'y') +
                                                   ",1,24,,1\r\nG,Short,2,48,,1\r\n");
}

// The rows take their room at once, as many as the file has lines; a file
// of mostly blank lines asks for more than the system may give, and its
// rows are read all the same.
TEST_F(Import, ACsvOfManyBlankLinesIsReadWhereItsRoomCannotBeHad) {
#if defined(_WIN32) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address space is limited with ulimit -v, which the sanitizers outgrow";
#endif
  // The limit below is in units of 1024 bytes, so it leaves about 61 bytes for each of the five
  // million lines. Room taken for that many rows at once has to be refused, while the one real row
  // needs next to nothing.
  write("blank.csv", "time\n" + std::string(5'000'000, '\n') + "1\n");
  const std::string command =
      "ulimit -v 300000 && " +
      program("import empty.lws blank.csv --from csv --group G -o out.lws") + " 2>stderr.txt";
  EXPECT_EQ(shell(command), 0) << read("stderr.txt");
  EXPECT_TRUE(contains(read("stderr.txt"), "1 marker imported")) << read("stderr.txt");
}
