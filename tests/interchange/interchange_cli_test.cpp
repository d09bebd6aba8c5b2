// The command line: help on every command, exit status 2 with one line for
// arguments that do not fit, 1 with the file and line for a bad file.
#include <algorithm>
#include <utility>

#include "interchange/program_fixture.h"

using Cli = TallymarkerProgram;

TEST_F(Cli, EveryCommandHasHelp) {
  for (const char *command : {"", "list", "export", "import", "check"}) {
    const ProgramResult result = run(std::string(command) + " --help");
    EXPECT_EQ(result.status, 0) << command;
    EXPECT_TRUE(contains(result.out, "Usage:")) << command << result.out;
  }
  EXPECT_TRUE(contains(run("import --help").out, "--shape-names"));
}

struct BadArguments {
  const char *arguments;
  const char *says;
};

class CliArguments : public TallymarkerProgram, public ::testing::WithParamInterface<BadArguments> {};

TEST_P(CliArguments, AreRefusedWithOneLineAndStatus2) {
  const ProgramResult result = run(GetParam().arguments);
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_TRUE(contains(result.err, GetParam().says)) << result.err;
  EXPECT_EQ(read("scene.lws"), original("scene.lws"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliArguments,
    ::testing::Values(
        BadArguments{"", "A subcommand is required"},
        BadArguments{"dance scene.lws", "unknown command dance"},
        BadArguments{"export scene.lws", "--to is required"},
        BadArguments{"export scene.lws --to rhubarb", "writes csv, json, audacity and edl"},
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
        BadArguments{"import scene.lws frames.csv --from csv --group G -o scene.lws",
                     "--in-place"},
        BadArguments{"import scene.lws frames.csv --from csv --group G --fps 0", "--fps"},
        BadArguments{"import scene.lws frames.csv --from csv --group G --fps nan",
                     "--fps: nan is not a number above 0"},
        BadArguments{"import scene.lws frames.csv --from csv --group G --offset inf",
                     "--offset: inf is not a finite number"},
        BadArguments{"import scene.lws frames.csv --from csv --group Blocking",
                     "add --merge to keep them or --replace"},
        BadArguments{"list scene.lws --frames --seconds", "excludes"}),
    [](const ::testing::TestParamInfo<BadArguments> &param) {
      return caseName(param.index, param.param.arguments);
    });

struct BadFile {
  const char *file;
  const char *text;
  const char *says;
};

class CliFiles : public TallymarkerProgram, public ::testing::WithParamInterface<BadFile> {};

TEST_P(CliFiles, AreRefusedWithFileLineAndStatus1AndNothingWritten) {
  write("input", GetParam().text);
  const ProgramResult result =
      run(std::string("import scene.lws input --group G -o out.lws --from ") + GetParam().file);
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_TRUE(contains(result.err, std::string("input: ") + GetParam().says)) << result.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "out.lws"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliFiles,
    ::testing::Values(
        BadFile{"csv", "time,name\n1,a\n\"2,b\n", "line 3: a quoted field is not closed"},
        BadFile{"csv", "name\nx\n", "line 1: the header names neither a time nor a frame"},
        BadFile{"csv", "time,name\n1,a,b\n", "line 2: the row has 3 fields"},
        BadFile{"csv", "time,key\n1,13\n", "line 2: the key \"13\" is not 1 to 12"},
        BadFile{"csv", "time,name\n1,caf\xe9\n", "line 2: byte 0xE9 is not UTF-8"},
        BadFile{"csv", "\xff\xfet\0i\0m\0e\0", "line 1: the file is UTF-16"},
        BadFile{"json", "{\"groups\": [\n{\"name\": 3}]}", "groups[0].name is not a text"},
        BadFile{"json", "{\"groups\": [\n  {\"name\": \"a\",\n", "line 3: not JSON"},
        BadFile{"json", "{\"fps\": -2E400, \"groups\": []}", "not JSON that can be read"},
        BadFile{"audacity", "1\t2\tok\nx\t2\tbad\n", "line 2: \"x\" is not a time"},
        BadFile{"rhubarb", "0.1\tA\n0.2\n", "line 2: a line is TIME<TAB>SHAPE"},
        BadFile{"moho", "MohoSwitch1\n1 rest\n0 bad\n", "line 3: a line is FRAME PHONEME"},
        BadFile{"moho", "Switch\n", "line 1: a switch file begins with"},
        BadFile{"edl", "001  001 V C 01:00:00:00 01:00:00:01 00:59:59:00 01:00:00:01\n",
                "line 1: the event is before the start timecode"}),
    [](const ::testing::TestParamInfo<BadFile> &param) {
      return caseName(param.index, std::string(param.param.file) + " " + param.param.says);
    });

TEST_F(Cli, AMissingSceneIsAFileError) {
  const ProgramResult result = run("list missing.lws");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "missing.lws: cannot be read")) << result.err;
}

// A module that is not there, named or beside the program (a copy of it
// outside any build), is reported with the option that names one.
TEST_F(Cli, AMissingModuleIsReportedWithTheOptionThatNamesIt) {
  const std::filesystem::path built = TALLYMARKER_PROGRAM_PATH;
  const std::filesystem::path copy = folder / "bin" / built.filename();
  std::filesystem::create_directory(folder / "bin");
  std::filesystem::copy_file(built, copy);
  const std::pair<std::string, std::string> runs[] = {
      {built.string(), "--module none.p list scene.lws"},
      {copy.string(), "list scene.lws"},
  };
  for (const auto &[program, arguments] : runs) {
    const int status =
        shell(quoted(systemPath(program)) + " " + arguments + " >stdout.txt 2>stderr.txt");
    EXPECT_EQ(status, 1) << arguments;
    const std::string err = read("stderr.txt");
    EXPECT_TRUE(contains(err, "no module file is there: name the module with --module PATH"))
        << err;
  }
}

TEST_F(Cli, AnOutputInAMissingFolderIsNamedAsGiven) {
  const ProgramResult result = run("import scene.lws mouth.tsv --from rhubarb --group M -o no/o");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "tallymarker: no/o: cannot be written\n")) << result.err;
}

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
  for (const char *arguments :
       {"import scene.lws mouth.tsv --from rhubarb --group Mouth", "list scene.lws"}) {
    const ProgramResult result = run(arguments, "/dev/full");
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_TRUE(contains(result.err, "standard output: cannot be written")) << result.err;
  }
}

// Without --module the program loads the module of its own build.
TEST_F(Cli, WithoutModuleTheBuildsOwnIsLoaded) {
  const int status = shell(quoted(systemPath(TALLYMARKER_PROGRAM_PATH)) +
                           " list scene.lws >stdout.txt 2>stderr.txt");
  EXPECT_EQ(status, 0) << read("stderr.txt");
  const std::string listed = read("stdout.txt");
  EXPECT_TRUE(contains(listed, "Group \"Blocking\": 2 markers\n")) << listed;
}
