// The command evaluator: what each command sets, what it refuses, and the
// log of every text in order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "echo_text.h"
#include "host.h"

namespace {

const std::string masterModule = std::string(TALLYMARKER_FIXTURE_DIR) + "/fixture_master_module.p";

// A copy of the host's values at one moment, so that a later command cannot change what a test
// compares against.
struct Snapshot {
  SceneInfo scene;
  InterfaceInfo interface;
  int masters;

  static Snapshot of(tallyhost::Host &host) {
    return {host.sceneInfo(), host.interfaceInfo(), host.masterCount()};
  }
  // Returns references into this snapshot, so the result must not outlive it. It stands before
  // operator== because its deduced return type has to be known there. A field added here joins the
  // comparison, but PrintTo needs it too for readable failures.
  auto tied() const {
    return std::tie(scene.renderFirstFrame, scene.renderLastFrame, scene.renderFrameStep,
                    scene.framesPerSecond, interface.currentTime, interface.previewFirstFrame,
                    interface.previewLastFrame, interface.previewFrameStep, masters);
  }
  bool operator==(const Snapshot &other) const { return tied() == other.tied(); }
};

// GoogleTest finds this function by its name and argument type and uses it to show the values when
// a comparison fails.
void PrintTo(const Snapshot &snapshot, std::ostream *out) {
  const auto &[s, i] = std::tie(snapshot.scene, snapshot.interface);
  *out << "render " << s.renderFirstFrame << "-" << s.renderLastFrame << "/" << s.renderFrameStep
       << " fps " << s.framesPerSecond << " time " << i.currentTime << " preview "
       << i.previewFirstFrame << "-" << i.previewLastFrame << "/" << i.previewFrameStep
       << " masters " << snapshot.masters;
}

class Evaluator : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(host.loadModule(masterModule, error)) << error;
  }
  tallyhost::Host host;
};

// The function changes the one field that the command should set. A plain function pointer is
// enough because the lambdas capture nothing.
struct Accepted {
  std::string text;
  void (*expect)(Snapshot &);
};

TEST_F(Evaluator, EachCommandSetsItsValue) {
  // The scene starts at 30 frames per second, so frame 12 is 12 / 30 = 0.4 seconds. Fractional and
  // negative frames are allowed, command names ignore case, and extra blanks around the number do
  // no harm.
  const Accepted cases[] = {
      {"GoToFrame 12", [](Snapshot &s) { s.interface.currentTime = 12 / 30.0; }},
      {"GoToFrame 12.5", [](Snapshot &s) { s.interface.currentTime = 12.5 / 30.0; }},
      {"GoToFrame -3", [](Snapshot &s) { s.interface.currentTime = -3 / 30.0; }},
      {"gotoframe   2e1  ", [](Snapshot &s) { s.interface.currentTime = 20 / 30.0; }},
      {"FirstFrame 5", [](Snapshot &s) { s.scene.renderFirstFrame = 5; }},
      {"LastFrame 90", [](Snapshot &s) { s.scene.renderLastFrame = 90; }},
      {"FrameStep 2", [](Snapshot &s) { s.scene.renderFrameStep = 2; }},
      {"PreviewFirstFrame -10", [](Snapshot &s) { s.interface.previewFirstFrame = -10; }},
      {"PreviewLastFrame 48", [](Snapshot &s) { s.interface.previewLastFrame = 48; }},
      {"PreviewFrameStep 3", [](Snapshot &s) { s.interface.previewFrameStep = 3; }},
      {"FramesPerSecond 23.976", [](Snapshot &s) { s.scene.framesPerSecond = 23.976; }},
      {"ApplyServer MasterHandler Fixture_Master", [](Snapshot &s) { s.masters = 1; }},
  };
  for (const Accepted &accepted : cases) {
    // Each case starts from a cleared scene. The expected state is taken from the host and then
    // changed in one field, so a command that touches another compared field fails too.
    host.clearScene();
    Snapshot expected = Snapshot::of(host);
    accepted.expect(expected);
    EXPECT_TRUE(host.evaluate(accepted.text)) << accepted.text;
    EXPECT_EQ(Snapshot::of(host), expected) << accepted.text;
    // The text is logged exactly as given, blanks and case included, and nothing is logged after
    // it.
    EXPECT_EQ(host.log().back(), accepted.text);
  }
}

TEST_F(Evaluator, GoToFrameUsesTheFrameRateAndTheFrameReadsBack) {
  ASSERT_TRUE(host.evaluate("FramesPerSecond 24"));
  // The time is 41 / 24, about 1.708 seconds, which no double holds exactly. Reading the frame
  // back must give 41 and not drop to 40 through rounding, while a true fraction such as 12.75 is
  // cut to 12.
  ASSERT_TRUE(host.evaluate("GoToFrame 41"));
  EXPECT_DOUBLE_EQ(host.interfaceInfo().currentTime, 41 / 24.0);
  EXPECT_EQ(host.currentFrame(), 41);
  ASSERT_TRUE(host.evaluate("GoToFrame 12.75"));
  EXPECT_EQ(host.currentFrame(), 12);
}

struct Refused {
  std::string text;
  std::string reason;
};

TEST_F(Evaluator, RefusesWhatItCannotEvaluateAndChangesNothing) {
  ASSERT_TRUE(host.evaluate("GoToFrame 10"));
  // The number is taken from the whole rest of the text, so "1 2" and 12x are refused instead of
  // being read in part. 99999999999 does not fit in 32 bits. Server indexes count from 1.
  // Fixture_Master is a server and not a command, so its name alone is unknown.
  const Refused cases[] = {
      {"", "empty command"},
      {"   ", "empty command"},
      {"Jump", "unknown command Jump"},
      {"CurrentFrame 3", "unknown command CurrentFrame"},
      {"GoToFrame", "needs a frame"},
      {"GoToFrame x", "\"x\" is not a number"},
      {"GoToFrame 12x", "\"12x\" is not a number"},
      {"GoToFrame 1 2", "\"1 2\" is not a number"},
      {"GoToFrame nan", "is not a number"},
      {"GoToFrame inf", "is not a number"},
      {"FirstFrame", "needs a value"},
      {"FirstFrame 1.5", "not a whole number"},
      {"LastFrame 99999999999", "not a whole number"},
      {"FrameStep 0", "frame step must be 1 or more"},
      {"PreviewFrameStep -1", "frame step must be 1 or more"},
      {"FramesPerSecond 0", "must be from 0.001 to 1000000, not 0"},
      {"FramesPerSecond -24", "must be from 0.001 to 1000000, not -24"},
      {"FramesPerSecond 1e-300", "must be from 0.001 to 1000000, not 1e-300"},
      {"FramesPerSecond 1000001", "must be from 0.001 to 1000000, not 1000001"},
      {"FramesPerSecond fast", "is not a number"},
      {"ApplyServer MasterHandler", "needs a class and a server name"},
      {"ApplyServer MasterHandler Fixture_Missing", "no MasterHandler server named"},
      {"ApplyServer MasterHandler Fixture_Refuses", "refused activation (1)"},
      {"ApplyServer ChannelHandler Fixture_Master", "only MasterHandler"},
      {"RemoveServer MasterHandler 1", "has 0 MasterHandler servers"},
      {"RemoveServer MasterHandler 0", "not a whole number from 1"},
      {"RemoveServer MasterHandler one", "not a whole number from 1"},
      {"RemoveServer MasterHandler", "needs a class and an index"},
      {"SaveScene", "no file yet"},
      {"SaveScene now", "takes no arguments"},
      {"ClearScene now", "takes no arguments"},
      {"LoadScene", "needs a file path"},
      {"LoadScene /nonexistent/scene.lws", "cannot be read"},
      {"Fixture_GoToSeven now", "takes no arguments"},
      {"Fixture_GoToSeve", "unknown command"},
      {"Fixture_Master", "unknown command"},
  };
  // Taken at frame 10, so that a refused command which resets the time to zero would show.
  const Snapshot before = Snapshot::of(host);
  for (const Refused &refused : cases) {
    EXPECT_FALSE(host.evaluate(refused.text)) << refused.text;
    EXPECT_EQ(Snapshot::of(host), before) << refused.text;
    const std::string &reason = host.log().back();
    // Searching backwards from position 0 can only match at the start, so this tests that the
    // entry begins with the refused text.
    EXPECT_EQ(reason.rfind("Refused \"" + refused.text + "\": ", 0), 0u) << reason;
    EXPECT_NE(reason.find(refused.reason), std::string::npos) << reason;
  }
}

TEST_F(Evaluator, AFrameWhoseTimeIsNotFiniteIsRefusedAndTheEdgesOfTheRateAreKept) {
  ASSERT_TRUE(host.evaluate("FramesPerSecond 0.001"));
  ASSERT_TRUE(host.evaluate("GoToFrame 12"));
  const Snapshot before = Snapshot::of(host);
  // 1e308 / 0.001 would be 1e311, which is more than a double can hold.
  EXPECT_FALSE(host.evaluate("GoToFrame 1e308"));
  EXPECT_EQ(host.log().back(),
            "Refused \"GoToFrame 1e308\": frame 1e+308 at 0.001 frames per second is no time "
            "the scene can hold");
  EXPECT_EQ(Snapshot::of(host), before);
  // The direct call refuses such times as well and returns false, so the check does not depend on
  // the text commands.
  EXPECT_FALSE(host.setCurrentTime(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(host.setCurrentTime(std::nan("")));
  EXPECT_EQ(Snapshot::of(host), before);
  // Both limits belong to the allowed range: 0.001 was accepted above and 1000000 is accepted
  // here.
  ASSERT_TRUE(host.evaluate("FramesPerSecond 1000000"));
  EXPECT_EQ(host.sceneInfo().framesPerSecond, 1e6);
}

TEST_F(Evaluator, AHugeRefusedTextIsEchoedCutToAReadableLength) {
  const std::string huge(100'000, 'x');
  const std::string cut = std::string(200, 'x') + "...";
#ifdef _WIN32
  const std::string tooLong = "No such file or directory";  // what Windows says of such a folder
#else
  const std::string tooLong = "File name too long";
#endif
  // The long word is cut wherever it appears, both in the echoed command and inside the reason, so
  // one entry stays short even when the word is repeated. For a file path the cut comes before the
  // colon, and the cause behind it remains readable.
  const std::pair<std::string, std::string> cases[] = {
      {huge, "unknown command " + cut},
      {"GoToFrame " + huge, "frame \"" + cut + "\" is not a number"},
      {"FirstFrame " + huge, "FirstFrame \"" + cut + "\" is not a whole number"},
      {"ApplyServer MasterHandler " + huge, "no MasterHandler server named " + cut},
      {"RemoveServer " + huge + " 1", "the scene holds no " + cut + " servers"},
      {"LoadScene " + huge, cut + ": cannot be read"},
      {"SaveSceneAs " + huge + "/a.lws", cut + ": cannot be written: " + tooLong},
  };
  for (const auto &[text, reason] : cases) {
    EXPECT_FALSE(host.evaluate(text));
    EXPECT_EQ(host.log().back(), "Refused \"" + tallyhost::echoed(text) + "\": " + reason);
  }
  // A character of several bytes is never cut in half.
  const std::string accents = std::string(199, 'x') + "\xc3\xa9" + huge;
  // The two-byte character fills bytes 200 and 201, so a cut at 200 would split it. The cut moves
  // back to 199 instead. A text of exactly 200 bytes is left whole, without dots.
  EXPECT_EQ(tallyhost::echoed(accents), std::string(199, 'x') + "...");
  EXPECT_EQ(tallyhost::echoed(std::string(200, 'y')), std::string(200, 'y'));
}

TEST_F(Evaluator, LogsEveryTextInOrderNestedOnesAfterTheirCaller) {
  // Loading the module may already have logged something, so only the entries added from here on
  // are compared.
  const std::size_t start = host.log().size();
  ASSERT_TRUE(host.evaluate("GoToFrame 3"));
  ASSERT_TRUE(host.evaluate("Fixture_GoToSeven"));
  EXPECT_FALSE(host.evaluate("Nothing"));
  const std::vector<std::string> tail(host.log().begin() + static_cast<long>(start),
                                      host.log().end());
  // Fixture_GoToSeven issues GoToFrame 7 while it runs. A text is logged before it is carried out,
  // so the caller comes first, and a refusal follows the text it refers to.
  EXPECT_EQ(tail,
            (std::vector<std::string>{"GoToFrame 3", "Fixture_GoToSeven", "GoToFrame 7", "Nothing",
                                      "Refused \"Nothing\": unknown command Nothing"}));
  EXPECT_EQ(host.currentFrame(), 7);
}

TEST_F(Evaluator, RunCommandGivesEveryMasterOneEventAfterTheCommand) {
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  // The next command adds one entry at this position, so the comparison below starts at start + 1,
  // with the text given to runCommand.
  const std::size_t start = host.log().size();
  ASSERT_TRUE(host.evaluate("GoToFrame 2"));
  EXPECT_EQ(host.log().size(), start + 1) << "evaluate alone gives no event";
  ASSERT_TRUE(host.runCommand("GoToFrame 4"));
  const std::vector<std::string> tail(host.log().begin() + static_cast<long>(start + 1),
                                      host.log().end());
  // The fixture's masters report each event as two log entries. The first master finishes before
  // the second begins, and both come after the command's own text.
  EXPECT_EQ(tail, (std::vector<std::string>{"GoToFrame 4", "Error: event 1 of #1",
                                            "Error: event done of #1", "Error: event 1 of #2",
                                            "Error: event done of #2"}));
}

TEST_F(Evaluator, SettingTheTimeGivesEveryMasterATimeEvent) {
  ASSERT_TRUE(host.evaluate("ApplyServer MasterHandler Fixture_Master"));
  // Unlike evaluate, this call gives the events itself. The fixture reports 2 for a change of
  // time, where a command gave 1.
  host.setCurrentTime(1.5);
  EXPECT_EQ(host.interfaceInfo().currentTime, 1.5);
  EXPECT_EQ(host.log().back(), "Error: event done of #1");
  // The start of the event is the second entry from the end, since its done entry follows it.
  EXPECT_EQ(host.log()[host.log().size() - 2], "Error: event 2 of #1");
}

}  // namespace
