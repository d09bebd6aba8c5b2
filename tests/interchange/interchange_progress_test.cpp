// Progress on standard error: shown on a terminal (a pseudo-terminal that
// `script` makes) for files over the threshold, redrawn in place and gone
// when the command ends; never on a pipe or a file, never for small files.
#include <vector>

#include "interchange/program_fixture.h"

namespace {

constexpr int markerCount = 5000;

// Markers at 1 .. markerCount seconds: a scene of about 150 KB, a csv of 30 KB.
std::string bigScene() {
  std::string text =
      "LWSC\n3\n\nFramesPerSecond 10\nPlugin MasterHandler 1 RX-D_TallyMarker\n"
      "TallyMarker 1 {\n  Group {\n    Name Default\n";
  for (int second = 1; second <= markerCount; ++second)
    text += "    Marker {\n      Time " + std::to_string(second) + "\n      Enabled\n    }\n";
  return text + "  }\n  CurrentGroup 0\n}\nEndPlugin\n";
}

std::string bigCsv(const std::string &lastLine) {
  std::string text = "time,key\n";
  for (int second = 1; second <= markerCount; ++second) text += std::to_string(second) + ",\n";
  return text + lastLine;
}

// What a terminal shows after the text: "\r" returns to the line's start,
// later characters overwrite earlier ones; trailing blanks and empty last
// lines dropped.
std::string screenOf(const std::string &text) {
  std::vector<std::string> lines(1);
  std::size_t column = 0;
  for (char c : text) {
    if (c == '\r') {
      column = 0;
    } else if (c == '\n') {
      lines.emplace_back();
      column = 0;
    } else {
      std::string &line = lines.back();
      if (line.size() <= column) line.resize(column + 1, ' ');
      line[column++] = c;
    }
  }
  std::string screen;
  for (std::string &line : lines) {
    line.erase(line.find_last_not_of(' ') + 1);
    screen += line + "\n";
  }
  return screen.erase(screen.find_last_not_of('\n') + 1);
}

struct ProgressCase {
  const char *arguments;
  const char *threshold;  // TALLYMARKER_PROGRESS_BYTES, empty: unset
  bool terminal;
  std::vector<const char *> phases;  // as drawn, each after a "\r"; none: nothing drawn
  const char *screen;                // what stays on standard error's screen
  int status = 0;
};

class Progress : public TallymarkerProgram, public ::testing::WithParamInterface<ProgressCase> {
 protected:
  void SetUp() override {
    TallymarkerProgram::SetUp();
    write("big.lws", bigScene());
    write("big.csv", bigCsv(""));
    write("bad.csv", bigCsv("soon,\n"));
  }

  // Status and what standard error received; standard output goes to a file.
  ProgramResult runWithProgress(const ProgressCase &test) const {
    const std::string environment =
        *test.threshold ? withVariable("TALLYMARKER_PROGRESS_BYTES", test.threshold) : "";
    const std::string command = program(test.arguments) + " >stdout.txt";
    const int status = shell(environment + (test.terminal ? "script -qec \"" + command +
                                                                "\" /dev/null >stderr.txt"
                                                          : command + " 2>stderr.txt"));
    return {status, read("stdout.txt"), read("stderr.txt")};
  }
};

TEST_P(Progress, IsDrawnInPlaceOnATerminalForLargeFilesOnly) {
  const ProgressCase &test = GetParam();
#ifdef _WIN32
  if (test.terminal) GTEST_SKIP() << "no terminal to draw on under Wine";
#endif
  const ProgramResult result = runWithProgress(test);
  EXPECT_EQ(result.status, test.status) << result.err;
  std::size_t at = 0;
  for (const char *phase : test.phases) {
    at = result.err.find(std::string("\rtallymarker") + phase, at);
    EXPECT_NE(at, std::string::npos) << phase << "\n" << result.err;
  }
  if (test.phases.empty()) {
    EXPECT_FALSE(contains(result.err, "...")) << result.err;
  }
  EXPECT_EQ(screenOf(result.err), test.screen) << result.err;
}

const std::string imported =
    "tallymarker: " + std::to_string(markerCount) + " markers imported from big.csv";

INSTANTIATE_TEST_SUITE_P(
    Table, Progress,
    ::testing::Values(
        ProgressCase{"import scene.lws big.csv --from csv --group Big -o out.lws", "10000", true,
                     {" [1/4]: loading scene.lws in the host...", " [2/4]: reading big.csv...",
                      " [3/4]: handing the markers to the module...",
                      " [4/4]: saving the scene..."},
                     imported.c_str()},
        ProgressCase{"export big.lws --to csv -o out.csv", "10000", true,
                     {" [1/2]: loading big.lws in the host...", " [2/2]: writing csv to out.csv..."},
                     ""},
        ProgressCase{"export big.lws --to json", "10000", true,
                     {" [1/2]: loading big.lws in the host...", " [2/2]: writing json..."}, ""},
        ProgressCase{"list big.lws", "10000", true, {": loading big.lws in the host..."}, ""},
        ProgressCase{"check big.lws", "10000", true,
                     {" [1/2]: loading big.lws in the host...",
                      " [2/2]: reading the block of big.lws..."},
                     "", 1},
        ProgressCase{"import scene.lws bad.csv --from csv --group Big -o out.lws", "10000", true,
                     {" [2/4]: reading bad.csv..."},
                     "tallymarker: bad.csv: line 5002: the time \"soon\" is not a number", 1},
        ProgressCase{"import scene.lws big.csv --from csv --group Big -o out.lws", "10000", false,
                     {}, imported.c_str()},
        ProgressCase{"export big.lws --to csv", "10000", false, {}, ""},
        ProgressCase{"import empty.lws frames.csv --from csv --group Big -o out.lws", "10000",
                     true, {}, "tallymarker: 3 markers imported from frames.csv"},
        ProgressCase{"export big.lws --to csv -o out.csv", "", true, {}, ""}),
    [](const ::testing::TestParamInfo<ProgressCase> &param) {
      return caseName(param.index, std::string(param.param.terminal ? "terminal_" : "pipe_") +
                                       param.param.arguments);
    });

}  // namespace
