// The command line: help on every command, exit status 2 with one line for
// arguments that do not fit, 1 with the file and line for a bad file.
#include <algorithm>
#include <utility>

#include "interchange/program_fixture.h"

using Cli = TallymarkerProgram;

// The empty command stands for the program itself, so --help has to work without a subcommand as
// well as after each of the four.
TEST_F(Cli, EveryCommandHasHelp) {
  for (const char *command : {"", "list", "export", "import", "check"}) {
    const ProgramResult result = run(std::string(command) + " --help");
    EXPECT_EQ(result.status, 0) << command;
    EXPECT_TRUE(contains(result.out, "Usage:")) << command << result.out;
  }
  EXPECT_TRUE(contains(run("import --help").out, "--shape-names"));
}

// One refused command line and a part of the message it must give. The text is searched for in the
// error output, so a row needs only the words that tell its error from others.
struct BadArguments {
  const char *arguments;
  const char *says;
};

// Joins the program fixture, which supplies run, read, write and the test folder, with a row of
// the table as the parameter.
class CliArguments : public TallymarkerProgram,
                     public ::testing::WithParamInterface<BadArguments> {};

TEST_P(CliArguments, AreRefusedWithOneLineAndStatus2) {
  const ProgramResult result = run(GetParam().arguments);
  EXPECT_EQ(result.status, 2) << result.err;
  // One line means exactly one line break in the whole error output, so usage text printed after
  // the message would fail here.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_TRUE(contains(result.err, GetParam().says)) << result.err;
  // Several rows name scene.lws as the output or as the scene to import into; a refusal must come
  // before a byte of it changes.
  EXPECT_EQ(read("scene.lws"), original("scene.lws"));
}

// Most rows break one rule of the command line. The values nan and inf have rows of their own
// because common number parsers accept both words, so a check that only asks whether the text is a
// number would let them through. The row with -o ./scene.lws spells the scene's path differently
// from the argument before it, so comparing the two texts would not be enough to find that they
// are the same file. The group Blocking already exists in the scene, which is why that import has
// to choose between --merge and --replace.
INSTANTIATE_TEST_SUITE_P(
    Table, CliArguments,
    ::testing::Values(
        BadArguments{"", "A subcommand is required"},
        BadArguments{"dance scene.lws", "unknown command dance"},
        BadArguments{"export scene.lws", "--to is required"},
        BadArguments{"export scene.lws --to rhubarb",
                     "writes csv, json, audacity, edl, otio and reaper"},
        BadArguments{"export scene.lws --to audacity --all", "holds one group"},
        BadArguments{"export scene.lws --to csv --group Nowhere", "no group \"Nowhere\""},
        BadArguments{"export scene.lws --to edl --group Blocking --drop-frame", "29.97"},
        BadArguments{"export scene.lws --to edl --start-timecode 1:00", "not a timecode"},
        BadArguments{"export scene.lws --to csv -o ./scene.lws", "-o names the scene itself"},
        BadArguments{"import scene.lws mouth.tsv --from rhubarb", "--group is needed"},
        BadArguments{"import scene.lws frames.csv --from csv --group G --merge --replace",
                     "excludes"},
        BadArguments{"import scene.lws frames.csv --from csv --group G -o x.lws --in-place",
                     "excludes"},
        BadArguments{"import scene.lws frames.csv --from csv --group G -o scene.lws", "--in-place"},
        BadArguments{"import scene.lws frames.csv --from csv --group G --fps 0", "--fps"},
        BadArguments{"import scene.lws frames.csv --from csv --group G --fps nan",
                     "--fps: nan is not a number above 0"},
        BadArguments{"import scene.lws frames.csv --from csv --group G --offset inf",
                     "--offset: inf is not a finite number"},
        BadArguments{"import scene.lws frames.csv --from csv --group Blocking",
                     "add --merge to keep them or --replace"},
        BadArguments{"list scene.lws --frames --seconds", "excludes"}),
    [](const ::testing::TestParamInfo<BadArguments> &param) {
      // Google Test needs a different name for each case of a suite, so the row's index is passed
      // along with its text.
      return caseName(param.index, param.param.arguments);
    });

// One input that must be refused. Despite its name, file holds the format given to --from; text is
// what the input contains, and says is the message that follows the input's name. As a plain C
// string, text ends at its first zero byte, so a case that depends on zero bytes needs a
// std::string with an explicit length, as in the UTF-32 test below.
struct BadFile {
  const char *file;
  const char *text;
  const char *says;
};

class CliFiles : public TallymarkerProgram, public ::testing::WithParamInterface<BadFile> {};

// Writes the row's text to a file named input and imports it in the row's format. The output goes
// to a separate file, so that its absence shows that nothing was written.
TEST_P(CliFiles, AreRefusedWithFileLineAndStatus1AndNothingWritten) {
  write("input", GetParam().text);
  const ProgramResult result =
      run(std::string("import scene.lws input --group G -o out.lws --from ") + GetParam().file);
  EXPECT_EQ(result.status, 1) << result.err;
  // The name and the message are matched as one piece, so the text of a row has to begin right
  // after "input: ", with the line number where the message has one.
  EXPECT_TRUE(contains(result.err, std::string("input: ") + GetParam().says)) << result.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "out.lws"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliFiles,
    ::testing::Values(
        BadFile{"csv", "time,name\n1,a\n\"2,b\n", "line 3: a quoted field is not closed"},
        BadFile{"csv", "name\nx\n", "line 1: the header names neither a time nor a frame"},
        BadFile{"csv", "time,name\n1,a,b\n", "line 2: the row has 3 fields"},
        BadFile{"csv", "time,name\r1,a\rx,b\r", "line 3: the time \"x\" is not a number"},
        BadFile{"csv", "time,key\n1,13\n", "line 2: the key \"13\" is not 1 to 12"},
        BadFile{"csv", "time,name\n1,caf\xe9\n", "line 2: byte 0xE9 is not UTF-8"},
        BadFile{"csv", "\xff\xfet\0i\0m\0e\0", "line 1: the file is UTF-16"},
        BadFile{"json", "{\"groups\": [\n{\"name\": 3}]}", "groups[0].name is not a text"},
        BadFile{"json", "{\"groups\": [\n  {\"name\": \"a\",\n", "line 3: not JSON"},
        BadFile{"json", "{\"fps\": -2E400, \"groups\": []}", "not JSON that can be read"},
        BadFile{"audacity", "\nx\t2\tbad\ny\n", "line 2: \"x\" is not a time"},
        BadFile{"rhubarb", "0.1\tA\n0.2\n", "line 2: a line is TIME<TAB>SHAPE"},
        BadFile{"moho", "MohoSwitch1\n1 rest\n0 bad\n", "line 3: a line is FRAME PHONEME"},
        BadFile{"moho", "Switch\n", "line 1: a switch file begins with"},
        BadFile{"edl", "001  001 V C 01:00:00:00 01:00:00:01 00:59:59:00 01:00:00:01\n",
                "line 1: the event is before the start timecode"},
        BadFile{"edl", "001  001 V C 01:00:00:00 01:00:00:01 00:59:59:00 01:00:00:01\n",
                "line 1: the event is before the start timecode 01:00:00:00 (it is at 00:59:59:00):"
                " import with --start-timecode 00:59:59:00 or earlier"},
        BadFile{"csv", "time\n\x01\tx\n", "line 2: the time \"\\x01\\tx\" is not a number"},
        BadFile{"csv", "time,name\n1,a\"b\n",
                "line 2: a quote mark inside a field that is not quoted"},
        BadFile{"csv", "time,name\n1,\"a\"b\n",
                "line 2: a quote mark inside a field that is not quoted"},
        BadFile{"csv", "time,name\n1,\"x\ny\"\"\nz\"\nq,b\n",
                "line 5: the time \"q\" is not a number"},
        BadFile{"csv", "time,name\r\n1,\"x\r\ny\"\r\nq,b\r\n",
                "line 4: the time \"q\" is not a number"},
        BadFile{"csv", "\xEF\xBB\xBFtime\n1\nbad\n", "line 3: the time \"bad\" is not a number"},
        BadFile{"csv", "time\n0x10\n", "line 2: the time \"0x10\" is not a number"},
        BadFile{"csv", "time\n1e999\n", "line 2: the time \"1e999\" is not a number"},
        BadFile{"csv", "time\n1.5.2\n", "line 2: the time \"1.5.2\" is not a number"},
        BadFile{"csv", "time,key\n1,3.0\n", "line 2: the key \"3.0\" is not 1 to 12"},
        BadFile{"csv", "time,enabled\n1,maybe\n",
                "line 2: enabled must be 1, yes, true, 0, no or false"},
        BadFile{"json", "[1, 2]", "the document is array, not tallymarker's json"},
        BadFile{"json", "{\"OTIO_SCHEMA\": \"Timeline.1\"}",
                "the document is an OpenTimelineIO file, not tallymarker's json, which holds a "
                "\"groups\" list: import it with --from otio"},
        BadFile{"otio", "{\"groups\": []}", "the document is not an OpenTimelineIO file"},
        BadFile{"papagayo", "lipsync version 2\n", "line 1: a project begins with the line"},
        BadFile{"papagayo", "lipsync version 1\na.wav\n24\n10\n1\n\tV\n\tText\n\t1\n",
                "line 8: the project ends before the number of words"},
        BadFile{"papagayo",
                "lipsync version 1\na.wav\n24\n10\n1\n\tV\n\tT\n\t1\n\t\tT\n\t\t0\n\t\t5\n"
                "\t\t1\n\t\t\tT 0 5 1\n\t\t\t\tx E\n",
                "line 14: the phoneme's frame \"x\" is not a whole number"},
        BadFile{"json", "{\"mouthCues\": []}",
                "the document is the lip-sync tool's JSON output, not tallymarker's json, which "
                "holds a \"groups\" list: import it with --from rhubarb"},
        BadFile{"rhubarb", "{\"groups\": []}", "the document is not the lip-sync tool's JSON"},
        BadFile{"rhubarb", "{\"mouthCues\": [{\"start\": \"soon\", \"value\": \"A\"}]}",
                "mouthCues[0].start is not a time in seconds"},
        BadFile{"rhubarb", "<other>\n</other>\n", "the document is not the lip-sync tool's XML"},
        BadFile{"rhubarb", "<rhubarbResult>\n<mouthCues>\n<mouthCue start=\"x\">A</mouthCue>",
                "line 3: the start \"x\" is not a time in seconds"},
        BadFile{"rhubarb", "<rhubarbResult>\n<mouthCues>\n</rhubarbResult>",
                "line 3: </rhubarbResult> closes no open <rhubarbResult>"},
        BadFile{"rhubarb", "<rhubarbResult><mouthCues><mouthCue start=\"1\">&bad;</mouthCue>",
                "line 1: the reference \"&bad;\" is not a character"},
        BadFile{"reaper", "Name,Time\n", "line 1: the header is not a region/marker list's"},
        BadFile{"premiere", "Name\tTime\n", "line 1: the header is not a marker list's"},
        BadFile{"premiere", "Marker Name\tIn\nA\t00:00:01:00\nB\t00:00:01:99\n",
                "line 3: \"00:00:01:99\" is not a timecode at 24 fps"},
        BadFile{"premiere", "Marker Name\tIn\nA\t00;00;01;00\n",
                "line 2: the list is in drop-frame timecode: import it with --drop-frame"},
        BadFile{"premiere", "\xFF\xFEM", "line 1: the UTF-16 text ends in half a character"},
        BadFile{"reaper", "#,Name,Start,End,Length\nM1,a,0:01.000,,\nM2,b,1.1.00,,\n",
                "line 3: \"1.1.00\" is not a time m:ss.fff or h:mm:ss.fff"},
        BadFile{"reaper", "#,Name,Start,End,Length\nM1,a,0:61.000,,\n",
                "line 2: \"0:61.000\" is not a time"},
        BadFile{"reaper", "#,Name,Start,End,Length\nX1,a,0:01.000,,\n",
                "line 2: the # field \"X1\" is neither M1, M2, ... nor R1, ..."},
        BadFile{"reaper", "#,Name,Start,End,Length\nR1,a,0:02.000,0:01.000,\n",
                "line 2: the region ends before it starts"},
        BadFile{"otio",
                "{\"OTIO_SCHEMA\": \"Timeline.1\", \"tracks\": {\"OTIO_SCHEMA\": \"Stack.1\","
                " \"children\": [{\"OTIO_SCHEMA\": \"Clip.3\"}]}}",
                "tracks.children[0] is \"Clip.3\", which tallymarker does not read there (it reads "
                "Track.1, Stack.1, Clip.1, Clip.2, Gap.1, Transition.1)"},
        BadFile{"otio",
                "{\"OTIO_SCHEMA\": \"Timeline.1\", \"tracks\": {\"OTIO_SCHEMA\": \"Stack.1\","
                " \"children\": [], \"markers\": [{\"OTIO_SCHEMA\": \"Marker.2\", \"marked_range\":"
                " {\"OTIO_SCHEMA\": \"TimeRange.1\", \"start_time\": {\"OTIO_SCHEMA\": "
                "\"RationalTime.1\", \"value\": 1, \"rate\": 0}, \"duration\": null}}]}}",
                "tracks.markers[0].marked_range needs a start_time and a duration"},
        BadFile{
            "otio",
            "{\"OTIO_SCHEMA\": \"Timeline.1\", \"tracks\": {\"OTIO_SCHEMA\": \"Stack.1\","
            " \"children\": [], \"markers\": [{\"OTIO_SCHEMA\": \"Marker.2\", \"marked_range\":"
            " {\"OTIO_SCHEMA\": \"TimeRange.1\", \"start_time\": {\"OTIO_SCHEMA\": "
            "\"RationalTime.1\", \"value\": 1, \"rate\": 0}, \"duration\": {\"OTIO_SCHEMA\": "
            "\"RationalTime.1\", \"value\": 0, \"rate\": 24}}}]}}",
            "tracks.markers[0].marked_range.start_time needs a finite value and a rate above 0"}),
    [](const ::testing::TestParamInfo<BadFile> &param) {
      // The format alone repeats across many rows, so the message is added to it to tell from a
      // case's name what it checks.
      return caseName(param.index, std::string(param.param.file) + " " + param.param.says);
    });

// The arguments fit, so this is status 1 for a file and not status 2 for the command line.
TEST_F(Cli, AMissingSceneIsAFileError) {
  const ProgramResult result = run("list missing.lws");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "missing.lws: cannot be read")) << result.err;
}

// A module that is not there, named or beside the program (a copy of it
// outside any build), is reported with the option that names one.
TEST_F(Cli, AMissingModuleIsReportedWithTheOptionThatNamesIt) {
  const std::filesystem::path built = TALLYMARKER_PROGRAM_PATH;
  // The copy stands in a new folder that holds nothing else, so no module lies beside it.
  const std::filesystem::path copy = folder / "bin" / built.filename();
  std::filesystem::create_directory(folder / "bin");
  std::filesystem::copy_file(built, copy);
  // The first run names a module file that does not exist; the second names none and leaves the
  // program to look for one. Both must end in the same advice.
  const std::pair<std::string, std::string> runs[] = {
      {built.string(), "--module none.p list scene.lws"},
      {copy.string(), "list scene.lws"},
  };
  for (const auto &[program, arguments] : runs) {
    // The command line is put together here because the two runs differ in the program they start.
    // The output goes to files, and the error text is read back from one of them.
    const int status =
        shell(quoted(systemPath(program)) + " " + arguments + " >stdout.txt 2>stderr.txt");
    EXPECT_EQ(status, 1) << arguments;
    const std::string err = read("stderr.txt");
    EXPECT_TRUE(contains(err, "no module file is there: name the module with --module PATH"))
        << err;
  }
}

TEST_F(Cli, AnOutputInAMissingFolderIsNamedAsGiven) {
  // The folder no does not exist. The path has to appear in the message as it was typed, and the
  // line has to end after the system's reason.
  const ProgramResult result = run("import scene.lws mouth.tsv --from rhubarb --group M -o no/o");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(
      contains(result.err, "tallymarker: no/o: cannot be written: No such file or directory\n"))
      << result.err;
}

// The message must say that the path is a folder, rather than report a failed read or an error in
// some line of it.
TEST_F(Cli, AFolderIsRefusedAsAFileAtOnce) {
  std::filesystem::create_directory(folder / "labels");
  const ProgramResult result = run("import scene.lws labels --from audacity --group G -o out.lws");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "labels: is a folder, not a marker file")) << result.err;
}

TEST_F(Cli, StandardOutputThatCannotBeWrittenIsAFileError) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no full device (/dev/full) to write to";
#endif
  // On Linux, /dev/full accepts being opened and then fails every write for lack of space. Output
  // held in a buffer meets that error only when it is flushed, so a program that does not check
  // the flush would end with status 0. Without -o the import writes its scene to standard output,
  // so both commands are open to this.
  for (const char *arguments :
       {"import scene.lws mouth.tsv --from rhubarb --group Mouth", "list scene.lws"}) {
    const ProgramResult result = run(arguments, "/dev/full");
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_TRUE(contains(result.err, "standard output: cannot be written")) << result.err;
  }
}

// A message may quote only the start of a bad value, however long the value is. Both long inputs
// hold about five million characters, and the quoted part stops after 40.
TEST_F(Cli, AQuotedValueIsCutShortAndUtf32IsNamed) {
  write("long.csv", "time\n" + std::string(5'000'000, '7') + "x\n");
  const ProgramResult cut = run("import scene.lws long.csv --from csv --group G -o out.lws");
  EXPECT_EQ(cut.status, 1);
  EXPECT_TRUE(contains(cut.err, "line 2: the time \"" + std::string(40, '7') + "\"... is not"))
      << cut.err.substr(0, 300);
  // The whole message, with the file name and the line, must stay short too.
  EXPECT_LT(cut.err.size(), 200u);
  write("long.json", "{\"groups\": \"" + std::string(5'000'000, 'x') + "\n");
  const ProgramResult json = run("import scene.lws long.json --from json -o out.lws");
  // The 40 characters include the quote mark that opens the JSON text, shown here with a backslash
  // before it, so 39 of the x follow.
  EXPECT_TRUE(contains(json.err, "; last read: \"\\\"" + std::string(39, 'x') + "\"...\n"))
      << json.err.substr(0, 400);
  // The length 4 is given because the marks contain zero bytes, at which a plain C string would
  // end. The first mark, FF FE 00 00, begins with the UTF-16 mark FF FE, so the longer one has to
  // be looked for first or the file would be called UTF-16.
  for (const std::string &bom : {std::string("\xFF\xFE\0\0", 4), std::string("\0\0\xFE\xFF", 4)}) {
    // The same four bytes follow either mark, a little-endian t, so with the big-endian mark it is
    // the mark that has to decide and not the text.
    write("wide.csv", bom + std::string("t\0\0\0", 4));
    const ProgramResult wide = run("import scene.lws wide.csv --from csv --group G -o out.lws");
    EXPECT_EQ(wide.status, 1);
    EXPECT_TRUE(contains(wide.err, "wide.csv: line 1: the file is UTF-32 text, not UTF-8"))
        << wide.err;
  }
}

// Without --module the program loads the module of its own build.
TEST_F(Cli, WithoutModuleTheBuildsOwnIsLoaded) {
  // The shell is called directly so that the command line holds no --module option.
  const int status = shell(quoted(systemPath(TALLYMARKER_PROGRAM_PATH)) +
                           " list scene.lws >stdout.txt 2>stderr.txt");
  EXPECT_EQ(status, 0) << read("stderr.txt");
  const std::string listed = read("stdout.txt");
  // The markers of a group are counted through the loaded module, so this line shows more than a
  // program that merely started.
  EXPECT_TRUE(contains(listed, "Group \"Blocking\": 2 markers\n")) << listed;
}

// The export is written to its file as it is made: whatever stops it, the
// user hears the same and no file is left half made.
TEST_F(Cli, AnExportThatCannotBeWrittenSaysItsWarningsFirstAndLeavesNoFile) {
  // 0.51 s lies between two frames, at 24 frames per second at 12.24, so an edl export has to warn
  // about Off. The marker at 1 s falls on a whole frame.
  write("off.csv", "time,name\n0.51,Off\n1,On\n");
  output("import empty.lws off.csv --from csv --group Off -o off.lws");
  const ProgramResult missing = run("export off.lws --to edl --group Off -o no/off.edl");
  EXPECT_EQ(missing.status, 1);
  // find gives npos, the largest value, when the warning is missing, so the comparison below fails
  // for a missing warning as well as for a late one.
  const std::size_t warning = missing.err.find("\"Off\" at 0.51 s is not on a whole frame");
  EXPECT_LT(warning, missing.err.find("no/off.edl: cannot be written: No such file or directory"))
      << missing.err;
  // The byte E9 is é in Latin-1 but is not valid UTF-8 before a line break. The scene is written
  // out here so that the group's name holds that byte.
  write("latin.lws",
        "LWSC\n3\n\nFramesPerSecond 24\n\nPlugin MasterHandler 1 RX-D_TallyMarker\n"
        "TallyMarker 1 {\n  Group {\n    Name Caf\xE9\n    Marker {\n"
        "      Time 1\n    }\n  }\n}\nEndPlugin\n");
  // An older file stands at the output path, to show that a failed export leaves it as it was.
  write("out.json", "an older export\n");
  const ProgramResult json = run("export latin.lws --to json -o out.json");
  EXPECT_EQ(json.status, 1);
  // The whole error output is compared, so no further message may come before or after this one.
  EXPECT_EQ(json.err,
            "tallymarker: a group or marker name of the scene is not UTF-8 text, which json "
            "needs (csv writes names byte for byte)\n");
  EXPECT_EQ(read("out.json"), "an older export\n");
  // A file with .saving- in its name would be a half-made output left behind in the folder.
  for (const auto &entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".saving-"), std::string::npos) << entry.path();
}

TEST_F(Cli, AnExportCutShortByAFullDiskLeavesTheOldFileWhole) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no file size limit (ulimit -f) to make a write fail";
#endif
  std::string rows = "time,name\n";
  // Enough rows to make the export larger than the limit set below; the size is checked there and
  // not assumed.
  for (int at = 0; at < 20000; ++at)
    rows += std::to_string(at) + ",Beat " + std::to_string(at) + "\n";
  write("many.csv", rows);
  output("import empty.lws many.csv --from csv --group Many -o many.lws");
  write("out.csv", "an older export\n");
  // The first export runs without a limit. It shows that the same command succeeds otherwise, and
  // its result gives the full size.
  const ProgramResult cut = run("export many.lws --to csv -o out.csv", "stdout.txt");
  ASSERT_EQ(cut.status, 0) << cut.err;
  const std::string whole = read("out.csv");
  // The run above replaced the older export, so it is put back before the run that has to leave it
  // alone.
  write("out.csv", "an older export\n");
  // Files may grow to 64 KiB, less than the export (failing writes, not a signal).
  EXPECT_EQ(shell("trap '' XFSZ && ulimit -f 128 && " +
                  program("export many.lws --to csv -o out.csv") + " 2>stderr.txt"),
            1);
  // The limit is 128 blocks of 512 bytes, 65536 bytes in all. If the whole export fitted into
  // that, the limited run would not be cut short and the test would show nothing.
  EXPECT_GT(whole.size(), 128u * 512u);
  EXPECT_TRUE(contains(read("stderr.txt"), "out.csv: cannot be written: File too large"))
      << read("stderr.txt");
  // The older text must be there in full, so the export may not empty or overwrite its target
  // before the new content is complete.
  EXPECT_EQ(read("out.csv"), "an older export\n");
}
