// The runner on a host and toolkit with no module loaded: the scene lines,
// the checks and their failures, and the modal loop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "script_runner.h"
#include "key_codes.h"
#include "panel_services.h"
#include "support/module_under_test.h"

using namespace layouthost;

namespace {

// Folders of this process alone, so that parallel runs do not meet.
const std::filesystem::path outFolder =
    std::filesystem::path(::testing::TempDir()) / ("app_runner_out_" + std::to_string(getpid()));
const std::filesystem::path inFolder =
    std::filesystem::path(::testing::TempDir()) / ("app_runner_in_" + std::to_string(getpid()));

// The runner is declared last so that it is destroyed first, before the host, toolkit, script and
// streams handed to it.
struct Run : ::testing::Test {
  tallytoolkit::Toolkit toolkit;
  tallyhost::Host host;
  std::ostringstream out;
  std::ostringstream errors;
  Script script;
  std::unique_ptr<ScriptRunner> runner;

  // Parses the text and puts a new runner on the fixture's host and toolkit without running a
  // line. The modal tests use it directly, because there the toolkit starts the reading. The
  // script is kept as a member so that it lives as long as the runner.
  void prepare(const std::string &text) {
    std::vector<ParseError> parseErrors;
    auto parsed = parseScript("t.tlh", text, parseErrors);
    ASSERT_TRUE(parsed) << parseErrors.front().reason;
    script = std::move(*parsed);
    runner = std::make_unique<ScriptRunner>(host, toolkit, script,
                                            RunSettings{outFolder, inFolder, false}, out, errors);
  }
  // A test may call this several times. Host, toolkit and both streams carry over between calls,
  // while the runner and its count of passed checks start afresh. A fatal assertion in prepare
  // only leaves prepare, hence the test for a null runner.
  bool run(const std::string &text) {
    prepare(text);
    return runner && runner->run();
  }
};

TEST_F(Run, SceneLinesAndTheirChecksPass) {
  // At 24 frames per second frame 12 is 12 / 24 = 0.5 seconds, and 0.3125 seconds is 7.5 frames,
  // which reads as frame 7. The nolog check passes although GoToFrame was logged, because the log
  // check before it has already moved past that entry.
  EXPECT_TRUE(run(
      "@fps 24\n@frame 12\n@expect frame 12\n@expect time 0.5\n@expect fps 24\n"
      "@time 0.3125\n@expect frame 7\n"
      "@range 1 60 5\n@expect range 1 60 5\n@preview 10 40 2\n@expect preview 10 40 2\n"
      "GoToFrame 20\n@expect frame 20\n@expect log \"GoToFrame 20\"\n@expect nolog \"GoToFrame\"\n"
      "@expect masters 0\n@expect markers 0\n@expect open \"Nothing\" 0\n"))
      << errors.str();
  // One for each @expect line; the lines that set values do not count as checks.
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
  // A log check searches onward from the last match and moves the position past what it finds.
  // Both commands have run before the first check, so the checks have to name them in the order
  // they were logged.
  EXPECT_TRUE(
      run("GoToFrame 1\nGoToFrame 2\n@expect log \"GoToFrame 1\"\n"
          "@expect log \"GoToFrame 2\"\n@expect nolog \"GoToFrame\"\n"))
      << errors.str();
  // Matching GoToFrame 4 moves past the entry for GoToFrame 3, so the second check finds nothing,
  // although that text is in the log.
  EXPECT_FALSE(
      run("GoToFrame 3\nGoToFrame 4\n@expect log \"GoToFrame 4\"\n"
          "@expect log \"GoToFrame 3\"\n"));
  EXPECT_NE(errors.str().find("line 4: @expect log \"GoToFrame 3\""), std::string::npos)
      << errors.str();
}

TEST_F(Run, NoLogLooksOnlyPastThePreviousMatch) {
  EXPECT_TRUE(run("GoToFrame 1\n@expect log \"GoToFrame 1\"\n@expect nolog \"GoToFrame 1\"\n"))
      << errors.str();
  // Here GoToFrame 2 is logged after the matched entry, within the part that nolog searches, so
  // the check must fail.
  EXPECT_FALSE(
      run("GoToFrame 1\n@expect log \"GoToFrame 1\"\nGoToFrame 2\n"
          "@expect nolog \"GoToFrame 2\"\n"));
  EXPECT_NE(errors.str().find("found:    log line"), std::string::npos) << errors.str();
}

TEST_F(Run, ARefusedCommandIsNotedAndTheRunGoesOn) {
  // A command the host refuses is not a failure of the script: the note goes to the normal output,
  // the next line still runs and the result is true. Only checks and driver lines can fail a run.
  EXPECT_TRUE(run("NoSuchCommand 1\n@expect frame 0\n")) << errors.str();
  EXPECT_NE(out.str().find("line 1: the host did not evaluate"), std::string::npos) << out.str();
}

TEST_F(Run, AHugeLineIsEchoedCutToAReadableLength) {
  const std::string huge(100'000, 'x');
  // The huge word is an unknown command, so the run itself succeeds, and its echo is cut to 200
  // characters and three dots.
  EXPECT_TRUE(run(huge + "\n"));
  EXPECT_LT(out.str().size(), 400u);
  EXPECT_NE(out.str().find(std::string(200, 'x') + "...\" (see the log)"), std::string::npos);
  EXPECT_FALSE(run("@type \"Name\" \"" + huge + "\"\n"));
  // The cut counts the whole line. The text up to and including the quote that opens the second
  // word takes 14 characters, which leaves 186 of the 200 for the x characters.
  EXPECT_EQ(errors.str(), "t.tlh line 1: @type \"Name\" \"" + std::string(186, 'x') +
                              "...\n  error:    no panel is open\n");
}

TEST_F(Run, AFailureNamesAHugeWordCut) {
  const std::string huge(100'000, 'x');
  for (const std::string &line : {"@panel \"" + huge + "\"", "@expect log \"" + huge + "\"",
                                 "@expect open \"" + huge + "\" 1"}) {
    // The stream gathers text over the runs of one test, so it is emptied before each case to
    // measure that case alone.
    errors.str("");
    EXPECT_FALSE(run(line + "\n"));
    EXPECT_LT(errors.str().size(), 1000u) << line.substr(0, 20);
  }
}

TEST_F(Run, AnswersAreQueuedForTheNextQuestion) {
  // Nothing asks a question during the run, so both answers are still waiting afterwards. The host
  // then hands them out in script order, yes before no.
  ASSERT_TRUE(run("@answer yes\n@answer no\n"));
  EXPECT_TRUE(host.confirmYesNo("Title", "Text"));
  EXPECT_FALSE(host.confirmYesNo("Title", "Text"));
}

TEST_F(Run, PanelLinesNeedAnOpenPanel) {
  for (const char *line : {"@click \"Add\"", "@key m", "@close", "@picture p.png",
                           "@expect value \"Time\" 1", "@panel \"TallyMarker\""}) {
    errors.str("");
    EXPECT_FALSE(run(line)) << line;
    // The shared part of the messages is enough here, since they differ in what they say is
    // absent.
    EXPECT_NE(errors.str().find("error:    no "), std::string::npos) << errors.str();
  }
}

// The first two rates lie outside the limits. In the third case the rate of 0.001 is accepted, but
// frame 1e308 divided by 0.001 is 1e311, beyond the largest double, so the time would be infinite.
TEST_F(Run, ARateOrATimeTheSceneCannotHoldFailsTheLineAndChangesNothing) {
  const std::pair<const char *, const char *> cases[] = {
      {"@fps 1e-300\n", "frames per second must be from 0.001 to 1000000, not 1e-300"},
      {"@fps 2e6\n", "frames per second must be from 0.001 to 1000000, not 2e+06"},
      {"@fps 0.001\n@frame 1e308\n", "that time is not finite"},
  };
  for (const auto &[text, reason] : cases) {
    errors.str("");
    // Both values are put back for each case, so that a rate or time left by the case before
    // cannot hide a change. The time of 0.25 differs from what a reset to zero would give.
    host.interfaceInfo().currentTime = 0.25;
    host.sceneInfo().framesPerSecond = 30;
    EXPECT_FALSE(run(text)) << text;
    EXPECT_NE(errors.str().find(reason), std::string::npos) << errors.str();
    EXPECT_EQ(host.interfaceInfo().currentTime, 0.25) << text;
  }
  // Only the second line of the last case failed. The @fps line before it had already taken
  // effect, and a failure does not undo earlier lines.
  EXPECT_EQ(host.sceneInfo().framesPerSecond, 0.001);
}

TEST_F(Run, AFrameStepBelowOneFailsTheLineAndChangesNothing) {
  const std::pair<const char *, const char *> cases[] = {
      {"@range 1 60 0\n", "a frame step must be 1 or more, not \"0\""},
      {"@preview 5 40 -2\n", "a frame step must be 1 or more, not \"-2\""},
  };
  for (const auto &[text, reason] : cases) {
    errors.str("");
    EXPECT_FALSE(run(text)) << text;
    EXPECT_NE(errors.str().find(reason), std::string::npos) << errors.str();
  }
  EXPECT_EQ(host.sceneInfo().renderFirstFrame, 1);
  EXPECT_EQ(host.sceneInfo().renderLastFrame, 60);
  EXPECT_EQ(host.sceneInfo().renderFrameStep, 1);
  // The refused line named 5 as its first frame, so a first frame still at 1 shows that the step
  // is checked before anything is stored.
  EXPECT_EQ(host.interfaceInfo().previewFirstFrame, 1);
  EXPECT_EQ(host.interfaceInfo().previewFrameStep, 1);
}

TEST_F(Run, ASceneThatCannotBeLoadedFailsTheLine) {
  EXPECT_FALSE(run("@load missing.lws\n@expect frame 0\n"));
  EXPECT_NE(errors.str().find("the scene was not loaded"), std::string::npos) << errors.str();
}

TEST_F(Run, BlockChecksCollectTheBlocksAsASaveDoesAndLeaveTheNextSave) {
  // The services are registered before the module is loaded, so that they are in place when it
  // looks for them.
  host.registerGlobal(PANEL_SERVICES_GLOBAL, toolkit.services());
  std::string error;
  ASSERT_TRUE(host.loadModule(moduleUnderTest(), error)) << error;
  // Two instances of the master, as a scene may hold until their next event.
  ASSERT_TRUE(host.evaluate("GoToFrame 12"));
  // These commands go straight to evaluate, which gives the masters no event. That keeps both
  // instances alive for the check below it.
  ASSERT_TRUE(host.evaluate("RX-D_MarkFrame"));
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler RX-D_TallyMarker"));
  ASSERT_EQ(host.masterCount(), 2);
  const auto saved = outFolder / "checked.lws";
  // Frame 12 at 30 frames per second is 0.4 seconds, which is the time the block must hold. The
  // markers are counted before and after the block check to show that collecting the blocks does
  // not alter the scene.
  EXPECT_TRUE(
      run("@expect markers 1\n@expect block \"      Time 0.4\"\n@expect markers 1\n"
          "@save " +
          saved.string() + "\n"))
      << errors.str();
  std::ifstream file(saved);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The saved file has to hold the full block even though the block check collected the same data
  // just before.
  EXPECT_NE(text.find("Plugin MasterHandler 1 RX-D_TallyMarker\nTallyMarker 1 {\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("      Time 0.4\n"), std::string::npos) << text;
  std::filesystem::remove_all(outFolder);
}

TEST_F(Run, RelativePathsResolveAgainstTheFolders) {
  // An empty script is enough, as only the runner's path functions are used.
  prepare("");
  // A relative output path is joined to the output folder and an absolute one is left alone. An
  // input path is looked for in the input folder first, then in the output folder; if neither has
  // the file, the path in the input folder is returned.
  EXPECT_EQ(runner->outputPath("a/b.png"), outFolder / "a/b.png");
  EXPECT_EQ(runner->outputPath("/x/b.png"), "/x/b.png");
  EXPECT_EQ(runner->inputPath("nowhere.lws"), inFolder / "nowhere.lws");
  // A file that is only in the output folder is read from there.
  std::ofstream(outFolder / "saved.lws") << "LWSC\n";
  EXPECT_EQ(runner->inputPath("saved.lws"), outFolder / "saved.lws");
  std::filesystem::create_directories(inFolder);
  std::ofstream(inFolder / "saved.lws") << "LWSC\n";
  // With the file now in both folders, the input folder wins.
  EXPECT_EQ(runner->inputPath("saved.lws"), inFolder / "saved.lws");
  std::filesystem::remove_all(outFolder);
  std::filesystem::remove_all(inFolder);
}

// Opens the panel but does not start its modal loop; the tests do that with handlePanel.
PanelId openDialog(tallytoolkit::Toolkit &toolkit) {
  PanelServices *services = toolkit.services();
  PanelId panel = services->createPanel("Dialog", services);
  services->openPanel(panel, PANEL_FLAG_KEYS);
  return panel;
}

TEST_F(Run, AModalPanelReadsTheScriptUntilItIsClosed) {
  prepare("@expect open \"Dialog\" 1\n@close\n@expect open \"Dialog\" 0\n@frame 9\n");
  PanelId panel = openDialog(toolkit);
  // Nothing has called run yet: the modal loop itself pulls lines from the prepared runner,
  // starting at the first. The call returns once @close has closed the panel, which leaves the
  // last two lines unread.
  toolkit.services()->handlePanel(panel, PANEL_HANDLE_MODAL);
  EXPECT_FALSE(toolkit.isOpen(panel));
  EXPECT_EQ(runner->checksPassed(), 1);  // the loop stopped at the close
  // The run goes on from the line after @close instead of starting over, so the count rises from 1
  // to 2.
  EXPECT_TRUE(runner->run()) << errors.str();
  EXPECT_EQ(runner->checksPassed(), 2);
  EXPECT_EQ(host.currentFrame(), 9);
}

TEST_F(Run, AModalPanelClosesAtTheEndOfTheScript) {
  prepare("@expect open \"Dialog\" 1\n");
  PanelId panel = openDialog(toolkit);
  // The script has no @close, so running out of lines has to close the panel; otherwise the loop
  // would wait for input that never comes.
  toolkit.services()->handlePanel(panel, PANEL_HANDLE_MODAL);
  EXPECT_FALSE(toolkit.isOpen(panel));
  EXPECT_EQ(runner->checksPassed(), 1);
}

TEST_F(Run, AFailureInsideAModalPanelEndsItAndTheRun) {
  // The panel is open, so a check that expects none fails. That must end the modal loop, and the
  // later call to run must report the failure without reading on: the frame stays at 0, not 9.
  prepare("@expect open \"Dialog\" 0\n@frame 9\n");
  PanelId panel = openDialog(toolkit);
  toolkit.services()->handlePanel(panel, PANEL_HANDLE_MODAL);
  EXPECT_FALSE(toolkit.isOpen(panel));
  EXPECT_FALSE(runner->run());
  EXPECT_EQ(host.currentFrame(), 0);
  EXPECT_NE(errors.str().find("line 1: @expect open"), std::string::npos) << errors.str();
}

// A panel of a button, an edit field and a popup, recording what reaches it.
struct Recorded {
  int clicks = 0;
  std::vector<int> keys;  // key downs as codes, key ups as negative codes
};

// The data pointer is the one stored as the control's user data in setCallback.
void onClick(PanelControl *, void *data) {
  ++static_cast<Recorded *>(data)->clicks;
}
// Downs and ups go into one list, so a test can compare their order as well as their codes.
void onKeyDown(PanelId, void *data, int32_t key) {
  static_cast<Recorded *>(data)->keys.push_back(key);
}
void onKeyUp(PanelId, void *data, int32_t key) {
  static_cast<Recorded *>(data)->keys.push_back(-key);
}

// Adds an open panel to the runner's fixture. The toolkit is given the addresses of recorded and
// items, so both are members and stay valid for the whole test.
struct PanelRun : Run {
  Recorded recorded;
  PanelId panel = nullptr;
  PanelControl *button = nullptr;
  // The null entry ends the list, as no count is passed with it.
  const char *items[4] = {"Red", "Green", "Blue", nullptr};

  void SetUp() override {
    PanelServices *services = toolkit.services();
    panel = services->createPanel("Tester", services);
    ControlDescriptor descriptor{};
    descriptor.kind = DESCRIPTOR_BUTTON;
    descriptor.words.button.width = 60;
    button = services->addControl(panel, "ButtonControl", &descriptor, "Go");
    setCallback(button);
    // Cleared between controls so that no setting of the previous kind is carried into the next
    // one.
    descriptor = {};
    descriptor.kind = DESCRIPTOR_EDIT;
    descriptor.words.edit.widthInCharacters = 12;
    services->addControl(panel, "EditControl", &descriptor, "Name");
    descriptor = {};
    descriptor.kind = DESCRIPTOR_CHOICE;
    descriptor.words.choice.items = items;
    descriptor.words.choice.width = 80;
    services->addControl(panel, "PopupControl", &descriptor, "Colour");
    services->setPanelAttr(panel, PANEL_ATTR_USER_DATA, &recorded);
    // The attribute call takes a plain data pointer, so the key functions have to be cast to pass
    // through it.
    services->setPanelAttr(panel, PANEL_ATTR_KEY_DOWN, reinterpret_cast<void *>(&onKeyDown));
    services->setPanelAttr(panel, PANEL_ATTR_KEY_UP, reinterpret_cast<void *>(&onKeyUp));
    services->openPanel(panel, PANEL_FLAG_KEYS);
  }

  // The kind must match the member of the value that is filled in, so it is changed before the
  // callback is stored.
  void setCallback(PanelControl *control) {
    ControlValue value{};
    value.kind = VALUE_POINTER;
    value.value.pointer = &recorded;
    control->set(control, CONTROL_ATTR_USER_DATA, &value);
    value.kind = VALUE_CALLBACK;
    value.value.callback = &onClick;
    control->set(control, CONTROL_ATTR_EVENT, &value);
  }

  int attribute(PanelControl *control, int32_t number) {
    ControlValue value{};
    value.kind = VALUE_INTEGER;
    control->get(control, number, &value);
    return value.value.integer;
  }

  // "X Y" of the button's middle, in panel coordinates.
  std::string buttonMiddle() {
    // Read from the control rather than written as fixed numbers, so the click tests do not depend
    // on how the toolkit lays out the panel.
    int x = attribute(button, CONTROL_ATTR_X) + attribute(button, CONTROL_ATTR_WIDTH) / 2;
    int y = attribute(button, CONTROL_ATTR_Y) + attribute(button, CONTROL_ATTR_HEIGHT) / 2;
    return std::to_string(x) + " " + std::to_string(y);
  }
};

TEST_F(PanelRun, ClicksByLabelAndByPosition) {
  std::string at = buttonMiddle();
  // Three ways to click, one count each: by label, by position, and as a separate press, move and
  // release at the same point. The press alone must not add a fourth.
  EXPECT_TRUE(run("@click \"Go\"\n@click " + at + "\n@press " + at + "\n@move " + at +
                  "\n@release " + at + "\n"))
      << errors.str();
  EXPECT_EQ(recorded.clicks, 3);
  EXPECT_FALSE(run("@click \"Stop\"\n"));
  EXPECT_NE(errors.str().find("no control \"Stop\" on the panel \"Tester\""), std::string::npos)
      << errors.str();
}

TEST_F(PanelRun, KeysComeWithTheirModifiersAroundThem) {
  ASSERT_TRUE(run("@key m\n@key ctrl+shift+F3\n@key Return\n")) << errors.str();
  // Modifiers go down in the order written and come up in reverse, wrapped around the key: ctrl,
  // shift, F3 down, then F3, shift, ctrl up. The plain keys before and after show that no modifier
  // is left held.
  const std::vector<int> expected{'m',           -'m',       KEY_CTRL,  KEY_SHIFT,  KEY_F1 + 2,
                                  -(KEY_F1 + 2), -KEY_SHIFT, -KEY_CTRL, KEY_RETURN, -KEY_RETURN};
  EXPECT_EQ(recorded.keys, expected);
}

TEST_F(PanelRun, FieldsAndPopupsAndTheirChecks) {
  EXPECT_TRUE(
      run("@type \"Name\" \"Take 2\"\n@expect text \"Name\" \"Take 2\"\n"
          "@choose \"Colour\" 2\n@expect value \"Colour\" 2\n"
          "@expect open \"Tester\" 1\n"))
      << errors.str();
  // The field still holds Take 2 from the run before, because the panel outlives the runner.
  EXPECT_FALSE(run("@expect text \"Name\" \"Take 3\"\n"));
  EXPECT_NE(errors.str().find("expected: \"Name\" \"Take 3\"\n  found:    \"Name\" \"Take 2\""),
            std::string::npos)
      << errors.str();
  EXPECT_FALSE(run("@expect value \"Colour\" 1\n"));
}

TEST_F(PanelRun, PicturesGoToTheOutputFolder) {
  // Removed first so that the files found below can only come from this run. The shots folder does
  // not exist then either, so saving the picture has to create it.
  std::filesystem::remove_all(outFolder);
  ASSERT_TRUE(run("@picture shots/panel.png\n@screen screen.png\n")) << errors.str();
  EXPECT_TRUE(std::filesystem::exists(outFolder / "shots/panel.png"));
  EXPECT_TRUE(std::filesystem::exists(outFolder / "screen.png"));
  std::filesystem::remove_all(outFolder);
}

TEST_F(PanelRun, TheCloseBoxClosesTheActingPanel) {
  EXPECT_TRUE(run("@panel \"Tester\"\n@close\n@expect open \"Tester\" 0\n")) << errors.str();
  EXPECT_FALSE(toolkit.isOpen(panel));
}

}  // namespace
