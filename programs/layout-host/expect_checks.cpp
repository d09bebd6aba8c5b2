/*
 * Carries out the @expect lines. Each kind is a row of a table that joins its name, argument form
 * and help text to a check function. checkExpect tests a line's arguments against the row without
 * needing a runner; runExpect finds the row again, drops the kind's name from the arguments and
 * calls the check. A check returns an empty Outcome when it passes, otherwise what was expected
 * and found, or a plain reason. The two log checks share a cursor kept in the runner, so their
 * order in a script matters.
 */
#include "expect_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "script_runner.h"
#include "script_tokens.h"
#include "echo_text.h"

namespace layouthost {

namespace {

// Expects arguments that already fitted the kind's form, so the index is not tested here. The 0 is
// a fallback for text that does not read as an integer.
int integerAt(const Arguments &arguments, size_t index) {
  return readInteger(arguments[index]).value_or(0);
}
double numberAt(const Arguments &arguments, size_t index) {
  return readNumber(arguments[index]).value_or(0);
}

// Without a precision, to_chars writes the shortest text that reads back as the same double: 30
// for 30.0, 0.1 for 0.1. Numbers that differ therefore look different in a mismatch. Such a text
// has at most 24 characters, so the buffer suffices.
std::string numberText(double value) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// The tolerance is 1e-9 for expected values up to 1 and grows in proportion above that, to 3e-8
// for 30. A found 1/3 passes against 0.333333333, which is about 3.3e-10 off, but not against
// 0.3333. A NaN fails, since comparing it gives false.
bool nearlyEqual(double found, double expected) {
  return std::fabs(found - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

// Compares texts, not numbers, so both sides must use one spelling. The subject goes in front of
// both, as in "frame 12" against "frame 13".
Outcome compare(const std::string &what, const std::string &expected, const std::string &found) {
  if (expected == found) return {};
  return mismatch(what + " " + expected, what + " " + found);
}

std::string triple(int first, int last, int step) {
  return std::to_string(first) + " " + std::to_string(last) + " " + std::to_string(step);
}

Outcome checkFrame(ScriptRunner &runner, const Arguments &arguments) {
  return compare("frame", arguments[0], std::to_string(runner.host.currentFrame()));
}

Outcome checkNumber(const std::string &what, double found, double expected) {
  if (nearlyEqual(found, expected)) return {};
  return mismatch(what + " " + numberText(expected), what + " " + numberText(found));
}

Outcome checkTime(ScriptRunner &runner, const Arguments &arguments) {
  return checkNumber("time", runner.host.interfaceInfo().currentTime, numberAt(arguments, 0));
}

Outcome checkFramesPerSecond(ScriptRunner &runner, const Arguments &arguments) {
  return checkNumber("fps", runner.host.sceneInfo().framesPerSecond, numberAt(arguments, 0));
}

// Reads the three arguments and writes them again with the function that formats the found values,
// so that the numbers count and not how the script spelled them.
std::string expectedTriple(const Arguments &arguments) {
  return triple(integerAt(arguments, 0), integerAt(arguments, 1), integerAt(arguments, 2));
}

Outcome checkRange(ScriptRunner &runner, const Arguments &arguments) {
  const SceneInfo &scene = runner.host.sceneInfo();
  return compare("range", expectedTriple(arguments),
                 triple(scene.renderFirstFrame, scene.renderLastFrame, scene.renderFrameStep));
}

Outcome checkPreview(ScriptRunner &runner, const Arguments &arguments) {
  const InterfaceInfo &interface = runner.host.interfaceInfo();
  return compare(
      "preview", expectedTriple(arguments),
      triple(interface.previewFirstFrame, interface.previewLastFrame, interface.previewFrameStep));
}

// The log lines from index on, numbered from 1, as found text.
std::string logFrom(const std::vector<std::string> &log, size_t index) {
  if (index >= log.size()) return "no log line after line " + std::to_string(index);
  std::string text = "the log after line " + std::to_string(index) + ":";
  for (size_t at = index; at < log.size(); ++at)
    text += "\n    " + std::to_string(at + 1) + ": " + log[at];
  return text;
}

Outcome checkLog(ScriptRunner &runner, const Arguments &arguments) {
  const auto &log = runner.host.log();
  for (size_t at = runner.logCursor; at < log.size(); ++at) {
    if (log[at].find(arguments[0]) != std::string::npos) {
      // Moves past the match, so the same text expected twice needs two log lines, and lines
      // skipped on the way can no longer be matched. A failed check leaves the cursor where it
      // was.
      runner.logCursor = at + 1;
      return {};
    }
  }
  return mismatch("a log line containing " + echoWord(arguments[0]),
                  logFrom(log, runner.logCursor));
}

// Looks only at what has been logged up to now and leaves the cursor alone, so a log check after
// it still begins at the same line.
Outcome checkNoLog(ScriptRunner &runner, const Arguments &arguments) {
  const auto &log = runner.host.log();
  for (size_t at = runner.logCursor; at < log.size(); ++at) {
    if (log[at].find(arguments[0]) != std::string::npos)
      return mismatch("no log line containing " + echoWord(arguments[0]),
                      "log line " + std::to_string(at + 1) + ": " + log[at]);
  }
  return {};
}

Outcome checkMasters(ScriptRunner &runner, const Arguments &arguments) {
  return compare("masters", arguments[0], std::to_string(runner.host.masterCount()));
}

Outcome checkMaster(ScriptRunner &runner, const Arguments &arguments) {
  int number = integerAt(arguments, 0);
  // Scripts count masters from 1, the host from 0. The range is tested before the lookup, so
  // asking for master 2 in a scene with one master finds "(none)".
  std::string found = number >= 1 && number <= runner.host.masterCount()
                          ? runner.host.masterServerName(number - 1)
                          : "(none)";
  return compare("master " + arguments[0], arguments[1], found);
}

bool hasMaster(ScriptRunner &runner) {
  return runner.host.masterCount() > 0;
}

Outcome checkDescribe(ScriptRunner &runner, const Arguments &arguments) {
  std::string expected = "a description containing " + echoWord(arguments[0]);
  // Must stay ahead of describeMaster(0), which asks for the first master.
  if (!hasMaster(runner)) return mismatch(expected, "no master in the scene");
  std::string description = runner.host.describeMaster(0);
  if (description.find(arguments[0]) != std::string::npos) return {};
  return mismatch(expected, quoteWord(description, true));
}

std::string blockText(const std::vector<std::string> &block) {
  std::string text = "a block of " + std::to_string(block.size()) + " lines:";
  for (const auto &line : block) text += "\n    " + quoteWord(line, true);
  return text;
}

// The masters' blocks as a save collects them, so that a check leaves the
// next save as it would have been.
std::vector<std::string> savedLines(ScriptRunner &runner) {
  std::vector<std::string> lines;
  // Joins the blocks of all masters into one list, so checks that use it cannot tell which master
  // a line came from.
  for (auto &block : runner.host.masterBlocks())
    lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

Outcome checkBlock(ScriptRunner &runner, const Arguments &arguments) {
  std::string expected = "a block line " + echoWord(arguments[0]);
  if (!hasMaster(runner)) return mismatch(expected, "no master in the scene");
  auto block = savedLines(runner);
  // The whole line has to match, indentation included, unlike the substring searches of the
  // describe and log kinds.
  if (std::find(block.begin(), block.end(), arguments[0]) != block.end()) return {};
  return mismatch(expected, blockText(block));
}

bool isMarkerStart(const std::string &line) {
  size_t start = line.find_first_not_of(' ');
  // After leading spaces (not tabs) the rest of the line must be exactly "Marker {", so "
  // Marker {" counts and "Marker { 1" does not. The npos test has to come first: for an empty or
  // all-space line, compare would throw.
  return start != std::string::npos && line.compare(start, std::string::npos, "Marker {") == 0;
}

Outcome checkMarkers(ScriptRunner &runner, const Arguments &arguments) {
  auto block = savedLines(runner);
  auto count = std::count_if(block.begin(), block.end(), isMarkerStart);
  return compare("markers", arguments[0], std::to_string(count));
}

Outcome checkValue(ScriptRunner &runner, const Arguments &arguments) {
  return onActingPanel(runner, [&](PanelId panel) {
    auto value = runner.toolkit.numberValue(panel, arguments[0]);
    // A missing control, or one without a number value, gives a plain reason; only a value that
    // could be read gives an expected and found pair.
    if (!value) return failure("no control " + echoWord(arguments[0]) + " with a number value");
    return checkNumber(echoWord(arguments[0]), *value, numberAt(arguments, 1));
  });
}

Outcome checkText(ScriptRunner &runner, const Arguments &arguments) {
  return onActingPanel(runner, [&](PanelId panel) {
    auto value = runner.toolkit.textValue(panel, arguments[0]);
    if (!value) return failure("no control " + echoWord(arguments[0]) + " with a text value");
    return compare(echoWord(arguments[0]), quoteWord(arguments[1], true),
                   quoteWord(*value, true));
  });
}

Outcome checkOpen(ScriptRunner &runner, const Arguments &arguments) {
  PanelId panel = runner.toolkit.findPanel(arguments[0]);
  // A title without a panel counts as closed, so expecting 0 passes for it. The note about the
  // missing panel appears only in a mismatch.
  std::string found = panel && runner.toolkit.isOpen(panel) ? "1" : "0";
  std::string what = "open " + echoWord(arguments[0]);
  if (found == arguments[1]) return {};
  return mismatch(what + " " + arguments[1],
                  what + " " + found + (panel ? "" : " (no such panel)"));
}

const ExpectKind *findKind(std::string_view name) {
  for (const auto &kind : expectKinds())
    if (kind.name == name) return &kind;
  return nullptr;
}

}  // namespace

const std::vector<ExpectKind> &expectKinds() {
  // The form covers just the arguments after the kind's name. The table is built once and then
  // left unchanged, so the pointers findKind returns stay valid.
  static const std::vector<ExpectKind> kinds{
      {"frame", "int", "@expect frame N", "the current frame", checkFrame},
      {"time", "num", "@expect time SECONDS", "the current time", checkTime},
      {"fps", "num", "@expect fps N", "the scene's frames per second", checkFramesPerSecond},
      {"range", "int int int", "@expect range FIRST LAST STEP", "the render range", checkRange},
      {"preview", "int int int", "@expect preview FIRST LAST STEP", "the preview range",
       checkPreview},
      {"log", "text", "@expect log \"TEXT\"",
       "a log line after the previous match contains TEXT; it becomes the match", checkLog},
      {"nolog", "text", "@expect nolog \"TEXT\"",
       "no log line after the previous match contains TEXT", checkNoLog},
      {"masters", "int", "@expect masters N", "the number of masters in the scene", checkMasters},
      {"master", "int text", "@expect master N \"SERVER\"",
       "the server name of the scene's Nth master (from 1)", checkMaster},
      {"describe", "text", "@expect describe \"TEXT\"",
       "the first master's description contains TEXT", checkDescribe},
      {"block", "text", "@expect block \"LINE\"",
       "a block the masters would save now has exactly this line", checkBlock},
      {"markers", "int", "@expect markers N",
       "those blocks hold N \"Marker {\" lines (0 without a master)", checkMarkers},
      {"value", "text num", "@expect value \"LABEL\" N", "a control's number value", checkValue},
      {"text", "text text", "@expect text \"LABEL\" \"TEXT\"", "a control's text value", checkText},
      {"open", "text int", "@expect open \"TITLE\" 0|1", "whether a panel is open", checkOpen},
  };
  return kinds;
}

bool checkExpect(const Arguments &arguments, int &form, std::string &reason) {
  // A kind has a single form, so 0 is the only value there is to report, and matchForm below is
  // compared with 0.
  form = 0;
  const ExpectKind *kind = arguments.empty() ? nullptr : findKind(arguments[0]);
  if (!kind) {
    reason = arguments.empty() ? "@expect needs a kind"
                               : "unknown @expect kind " + tallyhost::echoed(arguments[0]);
    return false;
  }
  Arguments rest(arguments.begin() + 1, arguments.end());
  if (matchForm({kind->form}, rest) == 0) return true;
  reason = "usage: " + std::string(kind->usage);
  return false;
}

Outcome runExpect(ScriptRunner &runner, const ScriptLine &line) {
  // Meant for lines that checkExpect has accepted: the first argument and the kind found for it
  // are used without another test.
  const ExpectKind *kind = findKind(line.arguments[0]);
  Arguments rest(line.arguments.begin() + 1, line.arguments.end());
  Outcome outcome = kind->check(runner, rest);
  // Only passed checks are counted; runScript prints the total at the end.
  if (!outcome) runner.countCheck();
  return outcome;
}

}  // namespace layouthost
