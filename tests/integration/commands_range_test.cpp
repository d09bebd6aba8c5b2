// The frame range commands through the host: jumps to range ends, steps on
// each range's grid, and the confirmed range copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/module_host.h"
#include "support/test_name.h"

namespace {

// Checks range commands by the texts they evaluate in the host and by the scene and interface
// values they leave behind. A test sets the render and preview ranges, places the current time,
// and passes a command to textsOf(), which returns the log lines that followed the command's own.
// RangeCopies reuses the fixture for the two copy commands, whose confirmation is answered from a
// queue that has to be filled before the command runs.
class RangeCommands : public ::testing::Test {
 protected:
  ModuleHost mh;

  void SetUp() override {
    // A fatal failure in SetUp keeps googletest from running the test body, so no test runs
    // commands without a module.
    ASSERT_TRUE(mh.loaded);
    setRender(1, 60, 1);
    setPreview(1, 60, 1);
  }

  void setRender(int first, int last, int step) {
    SceneInfo &scene = mh.host.sceneInfo();
    scene.renderFirstFrame = first;
    scene.renderLastFrame = last;
    scene.renderFrameStep = step;
  }
  void setPreview(int first, int last, int step) {
    InterfaceInfo &interface = mh.host.interfaceInfo();
    interface.previewFirstFrame = first;
    interface.previewLastFrame = last;
    interface.previewFrameStep = step;
  }
  // Half a frame in, so that no rounding of the time lands below the frame.
  void setFrame(int frame) {
    mh.host.setCurrentTime((frame + 0.5) / mh.host.sceneInfo().framesPerSecond);
  }

  // The texts a command evaluated, after the command's own line.
  std::vector<std::string> textsOf(const std::string &command) {
    // The log position is taken before the run, so lines of earlier commands stay out of the
    // result.
    const std::size_t since = mh.mark();
    mh.run(command);
    std::vector<std::string> lines = mh.logSince(since);
    // EXPECT rather than ASSERT, because googletest's fatal assertions can't be used in a function
    // that returns a value; hence the separate check before front().
    EXPECT_FALSE(lines.empty());
    if (!lines.empty()) {
      EXPECT_EQ(lines.front(), command);
      lines.erase(lines.begin());
    }
    return lines;
  }

  using Texts = std::vector<std::string>;
};

TEST_F(RangeCommands, JumpToEachRangeEnd) {
  setRender(1, 60, 1);
  setPreview(10, 40, 3);
  // Frame 25 is no end of either range, so even the first jump has to move. Later cases start
  // where the previous jump landed.
  setFrame(25);
  struct Case {
    std::string command;
    std::string text;
    int frame;
  };
  for (const Case &c : {Case{"RX-D_JumpToRenderFirstFrame", "GoToFrame 1", 1},
                        Case{"RX-D_JumpToRenderLastFrame", "GoToFrame 60", 60},
                        Case{"RX-D_JumpToPreviewFirstFrame", "GoToFrame 10", 10},
                        Case{"RX-D_JumpToPreviewLastFrame", "GoToFrame 40", 40}}) {
    EXPECT_EQ(textsOf(c.command), Texts{c.text}) << c.command;
    EXPECT_EQ(mh.host.currentFrame(), c.frame) << c.command;
  }
}

TEST_F(RangeCommands, StepsFromTheTruncatedCurrentFrame) {
  mh.host.sceneInfo().framesPerSecond = 24.0;
  setRender(0, 60, 5);
  mh.host.setCurrentTime(0.3125);  // frame 7.5
  // 0.3125 s * 24 is 7.5, which counts as frame 7. On the grid 0, 5, 10 its neighbours are 10 and
  // 5.
  EXPECT_EQ(textsOf("RX-D_NextFrameByRenderStep"), Texts{"GoToFrame 10"});
  // The step before moved the time to frame 10, so the start has to be set again.
  mh.host.setCurrentTime(0.3125);
  EXPECT_EQ(textsOf("RX-D_PreviousFrameByRenderStep"), Texts{"GoToFrame 5"});
  EXPECT_EQ(mh.host.currentFrame(), 5);
}

TEST_F(RangeCommands, StepsOnAndBeforeTheGrid) {
  setRender(0, 60, 5);
  setFrame(10);
  EXPECT_EQ(textsOf("RX-D_NextFrameByRenderStep"), Texts{"GoToFrame 15"});
  setFrame(10);
  EXPECT_EQ(textsOf("RX-D_PreviousFrameByRenderStep"), Texts{"GoToFrame 5"});
  // Frame 2 now lies before the grid's start. The expected frames fit integer division toward
  // zero: (2 - 5) / 5 is 0, so next is 5 + 1 * 5 = 10, and previous goes forward to 5, the first
  // frame.
  setRender(5, 60, 5);
  setFrame(2);
  EXPECT_EQ(textsOf("RX-D_NextFrameByRenderStep"), Texts{"GoToFrame 10"});
  setFrame(2);
  EXPECT_EQ(textsOf("RX-D_PreviousFrameByRenderStep"), Texts{"GoToFrame 5"});
}

TEST_F(RangeCommands, StepOneAndStepsBelowOneMoveByOneFrame) {
  // Steps of 0 and -3 must act like 1. The time 7.9 frames counts as frame 7, giving 8 and 6;
  // rounding to 8 would give 9 and 7.
  for (int step : {1, 0, -3}) {
    SCOPED_TRACE("step " + std::to_string(step));
    setRender(4, 60, step);
    setPreview(4, 60, step);
    for (const char *command : {"RX-D_NextFrameByRenderStep", "RX-D_NextFrameByPreviewStep"}) {
      mh.host.setCurrentTime(7.9 / mh.host.sceneInfo().framesPerSecond);
      EXPECT_EQ(textsOf(command), Texts{"GoToFrame 8"}) << command;
    }
    for (const char *command :
         {"RX-D_PreviousFrameByRenderStep", "RX-D_PreviousFrameByPreviewStep"}) {
      mh.host.setCurrentTime(7.9 / mh.host.sceneInfo().framesPerSecond);
      EXPECT_EQ(textsOf(command), Texts{"GoToFrame 6"}) << command;
    }
  }
}

// "GoToFrame N" sets the time N / fps, and fps times that time may come out
// a hair below N (29 / 25 s gives 28.999999999999996): the steps still count
// from frame N, so they never stick on a frame nor skip one.
TEST_F(RangeCommands, StepsFromEveryWholeFrameMoveOneGridStep) {
  // Failures are collected and reported once, since the loops make 4 * 2 * 3000 * 2 = 48000
  // checks.
  std::vector<std::string> wrong;
  for (double fps : {24.0, 25.0, 29.97, 30.0}) {
    mh.host.sceneInfo().framesPerSecond = fps;
    for (int step : {1, 5}) {
      setRender(0, 3000, step);
      for (int frame = 1; frame <= 3000; ++frame) {
        // Both formulas rely on the render range starting at 0. With step 5, frame 7 gives (1 + 1)
        // * 5 = 10 and 7 - 2 = 5, while frame 10, on the grid, gives 15 and 5.
        const int next = (frame / step + 1) * step;
        const int previous = frame % step != 0 ? frame - frame % step : frame - step;
        const std::string at = "GoToFrame " + std::to_string(frame);
        for (const auto &[command, target] :
             {std::pair{"RX-D_NextFrameByRenderStep", next},
              std::pair{"RX-D_PreviousFrameByRenderStep", previous}}) {
          // Going through GoToFrame gives the step the very time a jump leaves, rounding included,
          // and undoes the move of the command before.
          mh.run(at);
          const Texts texts = textsOf(command);
          if (texts != Texts{"GoToFrame " + std::to_string(target)}) {
            wrong.push_back(std::to_string(fps) + " fps, step " + std::to_string(step) + ", " +
                            command + " from " + std::to_string(frame));
          }
        }
      }
    }
  }
  // The message is evaluated only on failure, so front() isn't called on an empty vector.
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " wrong, the first: " << wrong.front();
}

TEST_F(RangeCommands, PreviewStepsUseThePreviewRange) {
  // Frame 7 is on the render grid 2, 7, 12 but between 6 and 9 on the preview grid, so using the
  // wrong range changes the result.
  setRender(2, 60, 5);
  setPreview(0, 60, 3);
  setFrame(7);
  EXPECT_EQ(textsOf("RX-D_NextFrameByPreviewStep"), Texts{"GoToFrame 9"});
  setFrame(7);
  EXPECT_EQ(textsOf("RX-D_PreviousFrameByPreviewStep"), Texts{"GoToFrame 6"});
  setFrame(7);
  EXPECT_EQ(textsOf("RX-D_NextFrameByRenderStep"), Texts{"GoToFrame 12"});
}

// With a Yes, with a No, and with no answer queued (which the host takes as No).
struct CopyCase {
  std::string command;
  std::string title;
  std::vector<std::string> texts;  // after a Yes
};

class RangeCopies : public RangeCommands, public ::testing::WithParamInterface<CopyCase> {
 protected:
  void SetUp() override {
    RangeCommands::SetUp();
    // The two ranges differ in all three values, so a value that was copied, or wrongly left
    // alone, shows.
    setRender(1, 120, 2);
    setPreview(10, 40, 3);
  }
};

TEST_P(RangeCopies, YesCopiesAllThreeValuesInOrder) {
  const CopyCase &c = GetParam();
  mh.host.queueAnswer(true);
  // Only the start of the question line, compared as a prefix below; CopiesAskWithTheirOwnTexts
  // checks the full wording.
  Texts expected = {"Question \"" + c.title + "\": "};
  expected.insert(expected.end(), c.texts.begin(), c.texts.end());
  Texts texts = textsOf(c.command);
  // Fatal, because the lines below index both vectors up to this size.
  ASSERT_EQ(texts.size(), expected.size());
  EXPECT_EQ(texts[0].rfind(expected[0], 0), 0u) << texts[0];
  EXPECT_NE(texts[0].find("-> Yes"), std::string::npos) << texts[0];
  for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_EQ(texts[i], expected[i]);
}

TEST_P(RangeCopies, NoOrNoAnswerCopiesNothing) {
  const CopyCase &c = GetParam();
  for (bool queued : {true, false}) {
    if (queued) mh.host.queueAnswer(false);
    Texts texts = textsOf(c.command);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("-> No"), std::string::npos) << texts[0];
    // Tells the two refusals apart: the host's log names a missing answer, and must not do so when
    // a No was queued.
    EXPECT_EQ(texts[0].find("no answer queued") != std::string::npos, !queued) << texts[0];
  }
  const SceneInfo &scene = mh.host.sceneInfo();
  const InterfaceInfo &interface = mh.host.interfaceInfo();
  EXPECT_EQ(scene.renderFirstFrame, 1);
  EXPECT_EQ(scene.renderLastFrame, 120);
  EXPECT_EQ(scene.renderFrameStep, 2);
  EXPECT_EQ(interface.previewFirstFrame, 10);
  EXPECT_EQ(interface.previewLastFrame, 40);
  EXPECT_EQ(interface.previewFrameStep, 3);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, RangeCopies,
                         ::testing::Values(CopyCase{"RX-D_SetPreviewRangeToRenderRange",
                                                    "Set Preview Range To Render Range?",
                                                    {"PreviewFirstFrame 1", "PreviewLastFrame 120",
                                                     "PreviewFrameStep 2"}},
                                           CopyCase{
                                               "RX-D_SetRenderRangeToPreviewRange",
                                               "Set Render Range To Preview Range?",
                                               {"FirstFrame 10", "LastFrame 40", "FrameStep 3"}}),
                         [](const ::testing::TestParamInfo<CopyCase> &param) {
                           // googletest allows only letters, digits and underscores in these
                           // names, and the raw command contains a hyphen.
                           return testName(param.param.command);
                         });

TEST_F(RangeCommands, CopiesAskWithTheirOwnTexts) {
  // One answer for each of the two questions; without the second, the last line would also report
  // a missing answer.
  mh.host.queueAnswer(false);
  mh.host.queueAnswer(false);
  EXPECT_EQ(textsOf("RX-D_SetPreviewRangeToRenderRange"),
            Texts{"Question \"Set Preview Range To Render Range?\": Set the Preview Start, End "
                  "and Step to their Render counterparts? -> No"});
  EXPECT_EQ(textsOf("RX-D_SetRenderRangeToPreviewRange"),
            Texts{"Question \"Set Render Range To Preview Range?\": Set the Render Start, End "
                  "and Step to their Preview counterparts? -> No"});
}

TEST_F(RangeCommands, CopiesMoveTheTargetRange) {
  setRender(1, 120, 2);
  setPreview(10, 40, 3);
  mh.host.queueAnswer(true);
  mh.run("RX-D_SetPreviewRangeToRenderRange");
  EXPECT_EQ(mh.host.interfaceInfo().previewFirstFrame, 1);
  EXPECT_EQ(mh.host.interfaceInfo().previewLastFrame, 120);
  EXPECT_EQ(mh.host.interfaceInfo().previewFrameStep, 2);
  // After the first copy both ranges are equal, so the preview range needs new values for the copy
  // back to show anything.
  setPreview(5, 50, 5);
  mh.host.queueAnswer(true);
  mh.run("RX-D_SetRenderRangeToPreviewRange");
  EXPECT_EQ(mh.host.sceneInfo().renderFirstFrame, 5);
  EXPECT_EQ(mh.host.sceneInfo().renderLastFrame, 50);
  EXPECT_EQ(mh.host.sceneInfo().renderFrameStep, 5);
}

// A host that changes the source range in answer to each copied value: the
// later texts carry the changed values, so each is read after the one
// before it was evaluated.
TEST_F(RangeCommands, CopiesReadEachValueAfterTheTextBefore) {
  setRender(1, 120, 2);
  setPreview(10, 40, 3);
  // Each change depends on the one before: "PreviewLastFrame 99" appears only if the last frame is
  // read after the first text, and only then does the step become 7. Reading all values up front
  // would give 120 and 2.
  mh.host.onLog = [this](const std::string &line) {
    if (line == "PreviewFirstFrame 1") mh.host.sceneInfo().renderLastFrame = 99;
    if (line == "PreviewLastFrame 99") mh.host.sceneInfo().renderFrameStep = 7;
    if (line == "FirstFrame 10") mh.host.interfaceInfo().previewLastFrame = 33;
    if (line == "LastFrame 33") mh.host.interfaceInfo().previewFrameStep = 6;
  };
  mh.host.queueAnswer(true);
  Texts texts = textsOf("RX-D_SetPreviewRangeToRenderRange");
  // The question and three values; begin() + 1 below relies on it.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(Texts(texts.begin() + 1, texts.end()),
            (Texts{"PreviewFirstFrame 1", "PreviewLastFrame 99", "PreviewFrameStep 7"}));
  // The first copy overwrote the preview range, which is the source of the second.
  setPreview(10, 40, 3);
  mh.host.queueAnswer(true);
  texts = textsOf("RX-D_SetRenderRangeToPreviewRange");
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(Texts(texts.begin() + 1, texts.end()),
            (Texts{"FirstFrame 10", "LastFrame 33", "FrameStep 6"}));
  // Clears the callback so that no later log line changes the ranges.
  mh.host.onLog = nullptr;
}

}  // namespace
