// The built layout-host program on the built module: its jobs, its exit
// statuses and what it prints.
#include <utility>

#include "app/layout_host_program.h"

namespace {

// Asking for help succeeds, while giving no job is a usage error with status 2, the same as an
// unknown job.
TEST_F(Program, HelpAndUsage) {
  EXPECT_EQ(run("--help").status, 0);
  EXPECT_EQ(run("").status, 2);
  Result wrong = run("dance");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(contains(wrong.err, "unknown job dance")) << wrong.err;
}

TEST_F(Program, ListsTheServersOfTheModuleBuiltBesideIt) {
  Result result = run("servers");  // no --module: found from the program's own place
  ASSERT_EQ(result.status, 0) << result.err;
  // The count is exact, so adding or removing a server in the module means changing it here and in
  // the demo test below.
  EXPECT_TRUE(contains(result.out, ": 44 servers")) << result.out;
  EXPECT_TRUE(contains(result.out, "RX-D_JumpToRenderFirstFrame")) << result.out;
  EXPECT_TRUE(contains(result.out, "RX-D  Tally Marker Panel")) << result.out;
}

TEST_F(Program, AModuleThatCannotBeLoadedIsNamed) {
  Result result = run("servers --module '" + (folder / "none.p").string() + "'");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err, "none.p")) << result.err;
}

// A module that is not there, named or beside the program (a copy of it
// outside any build), is reported with the option that names one.
TEST_F(Program, AMissingModuleIsReportedWithTheOptionThatNamesIt) {
  // The copy stands alone in its folder, so the last two runs, which name no module, look beside
  // it and find none. The first two runs name a missing file instead.
  fs::create_directory(folder / "bin");
  fs::copy_file(LAYOUT_HOST_PATH, folder / "bin" / "layout-host");
  write("t.tlh", "GoToFrame 2\n");
  const std::pair<std::string, std::string> runs[] = {
      {LAYOUT_HOST_PATH, "servers --module none.p"},
      {LAYOUT_HOST_PATH, "run t.tlh --module none.p"},
      {(folder / "bin" / "layout-host").string(), "servers"},
      {(folder / "bin" / "layout-host").string(), "demo --out demo-out"},
  };
  for (const auto &[program, arguments] : runs) {
    const Result result = run(arguments, program);
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_TRUE(contains(result.err, "no module file is there: name the module with --module PATH"))
        << result.err;
  }
}

// The two @expect lines are the 2 checks; the check job counts all 4 lines of the script. That
// second run names t.tlh itself, reading the file runScript left in the test's folder.
TEST_F(Program, APassingScriptExitsZero) {
  Result result = runScript(
      "@fps 24\nRX-D_JumpToRenderLastFrame\n@expect log \"GoToFrame 60\"\n"
      "@expect frame 60\n");
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_TRUE(contains(result.out, "t.tlh: passed, 2 checks")) << result.out;
  EXPECT_TRUE(contains(result.out, "| GoToFrame 60")) << result.out;  // the log, as it grows
  Result check = run("check t.tlh");
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_TRUE(contains(check.out, "t.tlh: 4 lines, all readable")) << check.out;
}

// The jump lands on frame 60, so expecting 59 must fail. The three lines are matched as one
// string, which fixes their order and spacing as well as their words.
TEST_F(Program, AFailedCheckExitsOneNamingTheLine) {
  Result result = runScript("RX-D_JumpToRenderLastFrame\n@expect frame 59\n@frame 3\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(contains(result.err,
                       "t.tlh line 2: @expect frame 59\n"
                       "  expected: frame 59\n"
                       "  found:    frame 60\n"))
      << result.err;
}

TEST_F(Program, StrictRunsFailAtARefusedCommandNamingTheLine) {
  const std::string typo = "@frame 3\nRX-D_MarkFrme\n@expect masters 1\n";
  Result lenient = runScript(typo);
  EXPECT_EQ(lenient.status, 1) << "the check after the typo fails";
  EXPECT_TRUE(contains(lenient.err, "t.tlh line 3: @expect masters 1")) << lenient.err;
  Result strict = runScript(typo, "--strict");
  EXPECT_EQ(strict.status, 1);
  EXPECT_TRUE(contains(strict.err,
                       "t.tlh line 2: RX-D_MarkFrme\n"
                       "  error:    the host refused it: unknown command RX-D_MarkFrme\n"))
      << strict.err;
  EXPECT_TRUE(contains(strict.out, "t.tlh: FAILED after 0 checks")) << strict.out;
  // The same command spelt rightly passes under --strict, so it is the refusal that fails the run
  // above and not the option itself.
  EXPECT_EQ(runScript("RX-D_MarkFrame\n@expect masters 1\n", "--strict").status, 0);
}

TEST_F(Program, AMalformedScriptExitsTwoBeforeAnyLineRuns) {
  Result result = runScript("RX-D_JumpToRenderLastFrame\n@frob 1\n@frame x\n");
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(contains(result.err, "t.tlh line 2: @frob 1")) << result.err;
  EXPECT_TRUE(contains(result.err, "t.tlh line 3: @frame x")) << result.err;
  EXPECT_FALSE(contains(result.out, "GoToFrame")) << result.out;
  EXPECT_EQ(run("check t.tlh").status, 2);
}

TEST_F(Program, RunsOnAGivenSceneAndWritesBesideTheOutputFolder) {
  // The range and rate differ from the 1 to 60 at 24 seen in other tests, so the checks cannot
  // pass on those values if the scene is not read.
  write("s.lws", "LWSC\n3\n\nFirstFrame 5\nLastFrame 50\nFrameStep 1\nFramesPerSecond 25\n");
  Result result =
      runScript("@expect range 5 50 1\n@expect fps 25\n@frame 10\nRX-D_MarkFrame\n@save copy.lws\n",
                "--scene s.lws --out saved");
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  std::string saved = readAll(folder / "saved" / "copy.lws");
  EXPECT_TRUE(contains(saved, "FirstFrame 5\n")) << saved;
  // Frame 10 at 25 frames per second is 10 / 25 = 0.4 seconds. The bare name given to @save is
  // resolved inside the --out folder.
  EXPECT_TRUE(contains(saved, "      Time 0.4\n")) << saved;
}

// Frame 12 is 0.5 seconds at 24 frames per second but 0.48 at the scene's own 25, so the time
// check fails if the scene's rate wins.
TEST_F(Program, TheSceneFpsOptionSetsTheRateAfterTheSceneIsOpened) {
  write("s.lws", "LWSC\n3\n\nFramesPerSecond 25\n");
  Result result =
      runScript("@expect fps 24\nGoToFrame 12\n@expect time 0.5\n", "--scene s.lws --scene-fps 24");
  EXPECT_EQ(result.status, 0) << result.out << result.err;
}

TEST_F(Program, AFolderForAFileIsRefusedByNameAndNothingCrashes) {
  fs::create_directories(folder / "dir");
  const std::string module = " --module '" + moduleUnderTest() + "'";
  // The runs happen while this array is being filled, in order, and each leaves its result for the
  // loop below. The folder "dir" stands in turn for a script, a scene to open, load or save, a
  // picture and a keymap.
  const std::pair<Result, std::string> cases[] = {
      {run("run dir" + module), "dir: is a folder, not a script"},
      {runScript("@frame 1\n", "--scene dir"), "dir: is a folder, not a scene file"},
      {runScript("@load dir\n"), "dir: is a folder, not a scene file"},
      {runScript("@save dir\n"), "dir: is a folder, not a scene file"},
      {runScript("@screen dir\n"), "dir: is a folder, not a picture"},
      {run("window --keys dir" + module), "dir: is a folder, not a keymap"},
  };
  for (const auto &[result, message] : cases) {
    // Either failure status will do here; what matters is the message and an orderly exit. An
    // exception that nobody caught would make libstdc++ print a line with "terminate" in it.
    EXPECT_TRUE(result.status == 1 || result.status == 2) << result.status << result.err;
    EXPECT_TRUE(contains(result.err, message)) << result.err;
    EXPECT_FALSE(contains(result.err, "terminate")) << result.err;
  }
  // The saves to "dir" must not have replaced the folder with a file.
  EXPECT_TRUE(fs::is_directory(folder / "dir"));
}

TEST_F(Program, TheDemoRunsFromAnyFolderAndLeavesItsScene) {
  // Under --strict a single refused command would fail the demo, so its script must use only
  // commands the module really offers.
  Result result = run("demo --out demo-out --strict --module '" + moduleUnderTest() + "'");
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_TRUE(contains(result.out, ": 44 servers")) << result.out;
  EXPECT_TRUE(contains(result.out, "demo.tlh: passed")) << result.out;
  // The scene and the log are both looked for under the --out folder, which the test does not
  // create beforehand.
  std::string scene = readAll(folder / "demo-out" / "demo.lws");
  EXPECT_TRUE(scene.starts_with("LWSC\n")) << scene;
  EXPECT_TRUE(contains(scene, "TallyMarker 1 {")) << scene;
  EXPECT_FALSE(readAll(folder / "demo-out" / "log.txt").empty());
}

}  // namespace
