// list and check, and the warnings of a format that holds whole frames only.
#include "interchange/program_fixture.h"

using ListCheck = TallymarkerProgram;

// Starts from the full listing, whose rows give frame, seconds, timecode, key, enabled state and
// name, then narrows it to one group.
TEST_F(ListCheck, ListShowsEveryGroupWithTheCurrentOneMarked) {
  const std::string listed = output("list scene.lws");
  EXPECT_TRUE(contains(listed, "Group \"Blocking\": 2 markers\n")) << listed;
  EXPECT_TRUE(contains(listed, "Group \"Lip sync\" (current): 3 markers\n")) << listed;
  // The first three columns state one time in three ways: 2.5 s at 24 frames a second is frame 60,
  // or 2 s and 12 frames.
  EXPECT_TRUE(contains(listed, "    60        2.5         00:00:02:12  3    yes      World\n"))
      << listed;
  // With --frames the row goes straight from the frame to the key, leaving out seconds and
  // timecode. The marker at 1.25 s shows as frame 30, since 1.25 x 24 = 30.
  const std::string frames = output("list scene.lws --group Blocking --frames");
  EXPECT_TRUE(contains(frames, "    30        2    yes      Contact, \"hit\"\n")) << frames;
  EXPECT_FALSE(contains(frames, "Lip sync"));
}

TEST_F(ListCheck, CheckReportsByLineAndFails) {
  const ProgramResult result = run("check doubtful.lws");
  EXPECT_EQ(result.status, 1);
  for (const char *finding :
       {"doubtful.lws: line 18: group \"Blocking\" is not in time order: marker \"Early\" comes "
        "after one at 1.5 s",
        "doubtful.lws: line 18: key 4 is used twice in group \"Blocking\" (first on line 12)",
        "doubtful.lws: line 24: marker at 3 s at frame 72 is outside the render range 1 to 48",
        "doubtful.lws: line 24: marker at 3 s in group \"Blocking\" has no name",
        "doubtful.lws: 4 problems found"})
    EXPECT_TRUE(contains(result.out, finding)) << finding << "\n" << result.out;
}

// A block the module refuses to load counts as a problem like any other, with the refusal given on
// the line where it arose. The second half holds the opposite case, where status 0 goes with the
// closing words.
TEST_F(ListCheck, CheckReportsARefusedBlockAndPassesACleanOne) {
  const ProgramResult refused = run("check refused.lws");
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(contains(refused.out,
                       "refused.lws: line 6: TallyMarker Load Error:  Unsupported "
                       "Version; aborting load."))
      << refused.out;
  const ProgramResult clean = run("check scene.lws");
  EXPECT_EQ(clean.status, 0) << clean.out;
  EXPECT_TRUE(contains(clean.out, "no problems found"));
}

// Lines after a stray closing brace are not the master's block: check
// names them, and import leaves such a scene alone.
TEST_F(ListCheck, CheckReportsLinesTheMasterDidNotRead) {
  const std::string scene =
      "LWSC\n3\n\nPlugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n  Group {\n"
      "    Name Default\n  }\n}\n  Group {\n    Name Late\n  }\n  CurrentGroup 0\n}\n"
      "EndPlugin\n";
  write("stray.lws", scene);
  const ProgramResult checked = run("check stray.lws");
  EXPECT_EQ(checked.status, 1);
  EXPECT_TRUE(contains(checked.out,
                       "stray.lws: line 4: RX-D_TallyMarker did not read lines 10 "
                       "to 14 of its entry / They are kept in the scene file"))
      << checked.out;
  write("off.csv", "time,name\n1,On\n");
  // The CSV itself is good, so the scene is the reason for the refusal. Comparing the whole text
  // shows that --in-place left the file as it was.
  EXPECT_NE(run("import stray.lws off.csv --from csv --in-place").status, 0);
  EXPECT_EQ(read("stray.lws"), scene);
}

// A record inside the block that the module keeps without reading it (a
// later version's): check names its lines, and an import, whose new block
// is written from the markers alone and would drop it, refuses the scene.
TEST_F(ListCheck, CheckReportsRecordsKeptUnreadWhichImportRefusesToDrop) {
  const std::string scene =
      "LWSC\n3\n\nPlugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n  Group {\n"
      "    Name Default\n    Marker {\n      Time 1\n      Extra {\n        Hue 3\n"
      "      }\n    }\n  }\n  CurrentGroup 0\n}\nEndPlugin\n";
  write("records.lws", scene);
  const ProgramResult checked = run("check records.lws");
  EXPECT_EQ(checked.status, 1);
  EXPECT_TRUE(contains(checked.out,
                       "records.lws: line 4: TallyMarker did not read lines 6 to 8 of its block "
                       "/ They are kept in the scene file where they stand.\n"))
      << checked.out;
  write("more.csv", "time,name\n2,More\n");
  // Neither --merge nor writing to another file gets round the refusal: the new block would lack
  // the record in either place. Afterwards the source must be unchanged and out.lws must not
  // exist.
  for (const char *target : {"--in-place", "-o out.lws"}) {
    const ProgramResult imported = run(
        std::string("import records.lws more.csv --from csv --group Default --merge ") + target);
    EXPECT_NE(imported.status, 0) << target;
    EXPECT_TRUE(contains(imported.err,
                         "records.lws: the master's block holds records that "
                         "tallymarker does not read"))
        << imported.err;
  }
  EXPECT_EQ(read("records.lws"), scene);
  EXPECT_FALSE(std::filesystem::exists(folder / "out.lws"));
}

// A time that is not finite: the module refuses the block, and list, export
// and check all say so.
TEST_F(ListCheck, ATimeThatIsNotFiniteIsRefusedByListExportAndCheck) {
  // 1e400 is beyond the largest double, about 1.8e308, so it cannot be held as a finite number.
  write("infinite.lws",
        "LWSC\n3\n\nPlugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n  Group {\n"
        "    Marker {\n      Time 1e400\n    }\n  }\n}\nEndPlugin\n");
  // The two line numbers count from different places: the first is the Plugin line in the file,
  // the second is the Time line counted from the block's opening line.
  const std::string refusal =
      "infinite.lws: line 4: TallyMarker Load Error:  Time not finite on line 4 of the block; "
      "aborting load.";
  // list and export give the refusal on standard error, while check, whose report it is, prints
  // the same words on standard output.
  for (const char *arguments : {"list infinite.lws", "export infinite.lws --to csv"}) {
    const ProgramResult refused = run(arguments);
    EXPECT_NE(refused.status, 0) << arguments;
    EXPECT_TRUE(contains(refused.err, refusal)) << arguments << "\n" << refused.err;
  }
  const ProgramResult checked = run("check infinite.lws");
  EXPECT_EQ(checked.status, 1);
  EXPECT_TRUE(contains(checked.out, refusal)) << checked.out;
}

TEST_F(ListCheck, ImportRefusesASceneOlderThanVersionThree) {
  // The second line of the file is the format version that the refusal quotes.
  const std::string old = "LWSC\n2\n\nFirstFrame 1\nLastFrame 60\nFramesPerSecond 24\n";
  write("old.lws", old);
  write("on.csv", "time,name\n1,On\n");
  const ProgramResult refused = run("import old.lws on.csv --from csv --in-place");
  EXPECT_NE(refused.status, 0);
  EXPECT_TRUE(contains(refused.err,
                       "old.lws: the scene's format version is 2, which holds no "
                       "plug-in entries"))
      << refused.err;
  EXPECT_EQ(read("old.lws"), old);
}

TEST_F(ListCheck, EdlWarnsOfEachMarkerBetweenFramesUnlessRounding) {
  // At 24 frames a second 0.51 s is frame 12.24 and 0.52 s is frame 12.48, so both are warned of;
  // 1 s is exactly frame 24 and is not. The names are searched for with their quotes to match them
  // whole.
  write("off.csv", "time,name\n0.51,Off\n1,On\n0.52,Off too\n");
  output("import empty.lws off.csv --from csv --group Off -o off.lws");
  const ProgramResult warned = run("export off.lws --to edl --group Off");
  EXPECT_EQ(warned.status, 0);
  EXPECT_TRUE(contains(warned.err,
                       "marker \"Off\" at 0.51 s is not on a whole frame: written at "
                       "frame 12"))
      << warned.err;
  EXPECT_TRUE(contains(warned.err, "\"Off too\""));
  EXPECT_FALSE(contains(warned.err, "\"On\""));
  EXPECT_TRUE(contains(warned.out,
                       "01:00:00:12 01:00:00:13 01:00:00:12 01:00:00:13\n |C:ResolveColorBlue "
                       "|M:Off |D:1\n"))
      << warned.out;
  // Rounding is what the export does anyway, so --round changes only the warnings: standard error
  // falls silent and the edit list stays identical.
  const ProgramResult rounded = run("export off.lws --to edl --group Off --round");
  EXPECT_EQ(rounded.err, "");
  EXPECT_EQ(rounded.out, warned.out);
}

TEST_F(ListCheck, ListFramesReadBackShortAndColumnsStayInLine) {
  // 0.4 s is frame 9.6, which must print in that short form, while the far marker's frame, about
  // 223891131.46, is long enough to widen its column for both rows.
  write("times.csv", "time,name\n0.4,Tenths\n9328797.144337045,Far\n");
  output("import empty.lws times.csv --from csv --group T -o times.lws");
  const std::string listed = output("list times.lws");
  EXPECT_TRUE(contains(listed, "\n    9.6" + std::string(16, ' ') + "0.4 ")) << listed;
  std::istringstream lines(listed);
  std::vector<std::string> rows;
  // The heading is indented by four spaces like the marker rows, so two markers give three rows,
  // with the heading first.
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("    ", 0) == 0) rows.push_back(line);
  ASSERT_EQ(rows.size(), 3u) << listed;
  // A blank just before each heading's position, in every row, shows that no value has run into
  // the next column.
  for (const char *column : {"Seconds", "Timecode", "Key", "Enabled", "Name"})
    for (const std::string &row : rows)
      EXPECT_EQ(row[rows[0].find(column) - 1], ' ') << column << "\n" << listed;
  const std::size_t seconds = rows[0].find("Seconds");
  EXPECT_EQ(rows[1].find("0.4"), seconds) << listed;
  EXPECT_EQ(rows[2].find("9328797.144337045"), seconds) << listed;
}

// Both times fall on half a frame at 25 frames a second and go up: 1.5 s is 37.5, written as frame
// 38 or 1 s 13, and 2.5 s is 62.5, written as 63 or 2 s 13. Rounding halves to even would give 62
// for the second.
TEST_F(ListCheck, EdlExportTakesTheTimelinesRate) {
  const std::string list = output(
      "export scene.lws --to edl --group \"Lip sync\" --fps 25 --round "
      "--start-timecode 00:00:00:00");
  EXPECT_TRUE(contains(
      list, "00:00:01:13 00:00:01:14 00:00:01:13 00:00:01:14\n |C:ResolveColorBlue |M:Hello"))
      << list;
  EXPECT_TRUE(contains(
      list, "00:00:02:13 00:00:02:14 00:00:02:13 00:00:02:14\n |C:ResolveColorBlue |M:World"))
      << list;
}

// The bundled scene lists the same on every system the program is built for.
TEST_F(ListCheck, TheBundledSceneListsAsTheGoldenText) {
  // Works on a copy in the test's own folder, so the bundled example is left alone.
  std::filesystem::copy_file(TALLYMARKER_SOURCE_DIR "/examples/default.lws",
                             folder / "default.lws");
  std::ifstream golden(TALLYMARKER_SOURCE_DIR "/tests/golden/tallymarker_list_default.txt",
                       std::ios::binary);
  std::ostringstream expected;
  expected << golden.rdbuf();
  // A golden file that cannot be opened reads as empty text; stopping here tells that apart from a
  // listing that differs.
  ASSERT_FALSE(expected.str().empty());
  EXPECT_EQ(output("list default.lws"), expected.str());
}
