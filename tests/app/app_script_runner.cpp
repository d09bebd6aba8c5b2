// The runner on a host and toolkit with no module loaded: the scene lines,
// the checks and their failures, and the modal loop.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "panel/panel_services.h"

using namespace layouthost;

namespace {

struct Run : ::testing::Test {
  tallytoolkit::Toolkit toolkit;
  tallyhost::Host host;
  std::ostringstream out;
  std::ostringstream errors;
  Script script;
  std::unique_ptr<ScriptRunner> runner;

  void prepare(const std::string &text) {
    std::vector<ParseError> parseErrors;
    auto parsed = parseScript("t.tlh", text, parseErrors);
    ASSERT_TRUE(parsed) << parseErrors.front().reason;
    script = std::move(*parsed);
    runner = std::make_unique<ScriptRunner>(
        host, toolkit, script, RunSettings{"/tmp/app-out", "/tmp/app-in", false}, out, errors);
  }
  bool run(const std::string &text) {
    prepare(text);
    return runner && runner->run();
  }
};

TEST_F(Run, SceneLinesAndTheirChecksPass) {
  EXPECT_TRUE(run(
      "@fps 24\n@frame 12\n@expect frame 12\n@expect time 0.5\n@expect fps 24\n"
      "@time 0.3125\n@expect frame 7\n"
      "@range 1 60 5\n@expect range 1 60 5\n@preview 10 40 2\n@expect preview 10 40 2\n"
      "GoToFrame 20\n@expect frame 20\n@expect log \"GoToFrame 20\"\n@expect nolog \"GoToFrame\"\n"
      "@expect masters 0\n@expect markers 0\n@expect open \"Nothing\" 0\n"))
      << errors.str();
  EXPECT_EQ(runner->checksPassed(), 12);
  EXPECT_EQ(errors.str(), "");
}

TEST_F(Run, AFailedCheckStopsWithTheLineAndWhatItFound) {
  EXPECT_FALSE(run("@frame 3\n\n@expect frame 4\n@frame 5\n"));
  EXPECT_EQ(errors.str(),
            "t.tlh line 3: @expect frame 4\n"
            "  expected: frame 4\n"
            "  found:    frame 3\n");
  EXPECT_EQ(host.currentFrame(), 3);  // the line after the failure did not run
}

TEST_F(Run, LogChecksFollowTheOrderOfTheLog) {
  EXPECT_TRUE(
      run("GoToFrame 1\nGoToFrame 2\n@expect log \"GoToFrame 1\"\n"
          "@expect log \"GoToFrame 2\"\n@expect nolog \"GoToFrame\"\n"))
      << errors.str();
  EXPECT_FALSE(
      run("GoToFrame 3\nGoToFrame 4\n@expect log \"GoToFrame 4\"\n"
          "@expect log \"GoToFrame 3\"\n"));
  EXPECT_NE(errors.str().find("line 4: @expect log \"GoToFrame 3\""), std::string::npos)
      << errors.str();
}

TEST_F(Run, NoLogLooksOnlyPastThePreviousMatch) {
  EXPECT_TRUE(run("GoToFrame 1\n@expect log \"GoToFrame 1\"\n@expect nolog \"GoToFrame 1\"\n"))
      << errors.str();
  EXPECT_FALSE(
      run("GoToFrame 1\n@expect log \"GoToFrame 1\"\nGoToFrame 2\n"
          "@expect nolog \"GoToFrame 2\"\n"));
  EXPECT_NE(errors.str().find("found:    log line"), std::string::npos) << errors.str();
}

TEST_F(Run, ARefusedCommandIsNotedAndTheRunGoesOn) {
  EXPECT_TRUE(run("NoSuchCommand 1\n@expect frame 0\n")) << errors.str();
  EXPECT_NE(out.str().find("line 1: the host did not evaluate"), std::string::npos) << out.str();
}

TEST_F(Run, AnswersAreQueuedForTheNextQuestion) {
  ASSERT_TRUE(run("@answer yes\n@answer no\n"));
  EXPECT_TRUE(host.confirmYesNo("Title", "Text"));
  EXPECT_FALSE(host.confirmYesNo("Title", "Text"));
}

TEST_F(Run, PanelLinesNeedAnOpenPanel) {
  for (const char *line : {"@click \"Add\"", "@key m", "@close", "@picture p.png",
                           "@expect value \"Time\" 1", "@panel \"TallyMarker\""}) {
    errors.str("");
    EXPECT_FALSE(run(line)) << line;
    EXPECT_NE(errors.str().find("error:    no "), std::string::npos) << errors.str();
  }
}

TEST_F(Run, ASceneThatCannotBeLoadedFailsTheLine) {
  EXPECT_FALSE(run("@load missing.lws\n@expect frame 0\n"));
  EXPECT_NE(errors.str().find("the scene was not loaded"), std::string::npos) << errors.str();
}

TEST_F(Run, RelativePathsResolveAgainstTheFolders) {
  prepare("");
  EXPECT_EQ(runner->outputPath("a/b.png"), "/tmp/app-out/a/b.png");
  EXPECT_EQ(runner->outputPath("/x/b.png"), "/x/b.png");
  EXPECT_EQ(runner->inputPath("nowhere.lws"), "/tmp/app-in/nowhere.lws");
}

PanelId openDialog(tallytoolkit::Toolkit &toolkit) {
  PanelServices *services = toolkit.services();
  PanelId panel = services->createPanel("Dialog", services);
  services->openPanel(panel, PANEL_FLAG_KEYS);
  return panel;
}

TEST_F(Run, AModalPanelReadsTheScriptUntilItIsClosed) {
  prepare("@expect open \"Dialog\" 1\n@close\n@expect open \"Dialog\" 0\n@frame 9\n");
  PanelId panel = openDialog(toolkit);
  toolkit.services()->handlePanel(panel, PANEL_HANDLE_MODAL);
  EXPECT_FALSE(toolkit.isOpen(panel));
  EXPECT_EQ(runner->checksPassed(), 1);  // the loop stopped at the close
  EXPECT_TRUE(runner->run()) << errors.str();
  EXPECT_EQ(runner->checksPassed(), 2);
  EXPECT_EQ(host.currentFrame(), 9);
}

TEST_F(Run, AModalPanelClosesAtTheEndOfTheScript) {
  prepare("@expect open \"Dialog\" 1\n");
  PanelId panel = openDialog(toolkit);
  toolkit.services()->handlePanel(panel, PANEL_HANDLE_MODAL);
  EXPECT_FALSE(toolkit.isOpen(panel));
  EXPECT_EQ(runner->checksPassed(), 1);
}

TEST_F(Run, AFailureInsideAModalPanelEndsItAndTheRun) {
  prepare("@expect open \"Dialog\" 0\n@frame 9\n");
  PanelId panel = openDialog(toolkit);
  toolkit.services()->handlePanel(panel, PANEL_HANDLE_MODAL);
  EXPECT_FALSE(toolkit.isOpen(panel));
  EXPECT_FALSE(runner->run());
  EXPECT_EQ(host.currentFrame(), 0);
  EXPECT_NE(errors.str().find("line 1: @expect open"), std::string::npos) << errors.str();
}

}  // namespace
