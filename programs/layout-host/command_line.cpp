/*
 * Turns the program's arguments into a job with its options, and builds the help text. The first
 * argument picks the job; the rest are read left to right, with anything that starts with "--"
 * going to the option reader and the one other word a job may take becoming the script. The first
 * problem stops the reading and leaves a one-line reason for the caller. Rules that span several
 * arguments are tested after the loop, so options may stand before or after the script.
 */
#include "command_line.h"

#include <algorithm>

#include "driver_verbs.h"
#include "expect_checks.h"
#include "scene_settings.h"

namespace layouthost {

namespace {

// Names match exactly, case included. The window job is not among them because main takes it
// before the arguments are parsed.
std::optional<CommandLine::Job> jobNamed(const std::string &name) {
  if (name == "demo") return CommandLine::Job::Demo;
  if (name == "run") return CommandLine::Job::Run;
  if (name == "check") return CommandLine::Job::Check;
  if (name == "servers") return CommandLine::Job::Servers;
  if (name == "--help" || name == "-h" || name == "help") return CommandLine::Job::Help;
  return std::nullopt;
}

bool needsScript(CommandLine::Job job) {
  return job == CommandLine::Job::Run || job == CommandLine::Job::Check;
}

// The accepted values are those of readSettingValue; its reason gets the option's name in front,
// so that the user sees which argument is meant.
bool readSceneFps(const std::string &text, CommandLine &line, std::string &error) {
  std::string reason;
  const auto fps =
      tallyhost::readSettingValue(tallyhost::SceneSetting::FramesPerSecond, text, reason);
  if (!fps) {
    error = "--scene-fps: " + reason;
    return false;
  }
  line.sceneFps = *fps;
  return true;
}

// Reads the option at arguments[at] (and its value); false with the reason.
bool readOption(const std::vector<std::string> &arguments, size_t &at, CommandLine &line,
                std::string &error) {
  const std::string &option = arguments[at];
  if (option == "--echo" || option == "--strict") {
    (option == "--echo" ? line.echo : line.strict) = true;
    return true;
  }
  // The rate first lands here as text, so that one pointer can serve all four options that take a
  // value.
  std::string fpsText;
  std::string *value = option == "--module"      ? &line.modulePath
                       : option == "--scene"     ? &line.scenePath
                       : option == "--out"       ? &line.outputFolder
                       : option == "--scene-fps" ? &fpsText
                                                 : nullptr;
  if (!value) {
    error = "unknown option " + option;
    return false;
  }
  // An empty value counts as missing, since an empty path in CommandLine means that the option was
  // not given.
  if (at + 1 >= arguments.size() || arguments[at + 1].empty()) {
    error = option + " needs a value";
    return false;
  }
  *value = arguments[++at];
  // By now at stands on the value, so the caller's ++at goes on to the next argument. Only the
  // frame rate needs a further step, which can still fail.
  return value != &fpsText || readSceneFps(fpsText, line, error);
}

}  // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string> &arguments,
                                            std::string &error) {
  CommandLine line;
  // No arguments leave the default job, Help; main then prints the usage but exits with 2 instead
  // of 0.
  if (arguments.empty()) return line;
  auto job = jobNamed(arguments[0]);
  if (!job) {
    error = "unknown job " + arguments[0];
    return std::nullopt;
  }
  line.job = *job;
  for (size_t at = 1; at < arguments.size(); ++at) {
    if (arguments[at].starts_with("--")) {
      if (!readOption(arguments, at, line, error)) return std::nullopt;
    } else if (needsScript(line.job) && line.script.empty()) {
      line.script = arguments[at];
    } else {
      error = "unexpected argument " + arguments[at];
      return std::nullopt;
    }
  }
  if (needsScript(line.job) && line.script.empty()) {
    error = "which script? layout-host " + arguments[0] + " SCRIPT";
    return std::nullopt;
  }
  // sceneFps is tested for being present, not for its value.
  if (line.job == CommandLine::Job::Demo && (!line.scenePath.empty() || line.sceneFps)) {
    error = "the demo runs on its own scene; --scene and --scene-fps are for run";
    return std::nullopt;
  }
  return line;
}

std::string usageText() {
  std::string text =
      "layout-host: the TallyMarker module in a stand-in Layout.\n"
      "\n"
      "  layout-host demo [--out DIR] [--module PATH] [--strict]\n"
      "      run the bundled demo script on the bundled scene; the scene, the pictures\n"
      "      and the log go to DIR (default out/demo)\n"
      "  layout-host run SCRIPT [--scene FILE] [--scene-fps N] [--out DIR] [--module PATH]\n"
      "                        [--echo] [--strict]\n"
      "      run a script (on FILE, else on a new scene; at N frames per second);\n"
      "      exit 1 when a line fails, 2 when a line cannot be read; with --strict a\n"
      "      command text the host refuses fails its line too\n"
      "  layout-host check SCRIPT\n"
      "      read a script and report its malformed lines, without running it\n"
      "  layout-host servers [--module PATH]\n"
      "      list the module's servers\n"
      "  layout-host window [--scene FILE] [--keys FILE] [--module PATH]\n"
      "      the module in a desktop window (needs a display)\n"
      "\n"
      "The module defaults to module/TallyMarker.p of the build the program is in,\n"
      "or to the installed one (lib/TallyMarker.p beside the program's bin/).\n"
      "Relative paths that lines write go to --out (default: the current folder);\n"
      "relative paths they read are looked for beside the script, then in --out.\n"
      "\n"
      "A script line is a Layout command text (GoToFrame 12, RX-D_MarkFrame), a\n"
      "comment (#), or one of these driver lines:\n";
  auto add = [&](std::string_view usage, std::string_view summary) {
    std::string left = "  " + std::string(usage);
    // The summary starts at column 42, or one space after a longer usage: a left part of 15
    // characters is padded to 42, one of 50 grows to 51. The max keeps resize from cutting a long
    // usage short.
    left.resize(std::max<size_t>(left.size() + 1, 42), ' ');
    text += left + std::string(summary) + "\n";
  };
  // The expect verb is left out because its kinds, listed next, each have a usage of their own.
  for (const auto &verb : driverVerbs())
    if (verb.name != "expect") add(verb.usage, verb.summary);
  for (const auto &kind : expectKinds()) add(kind.usage, kind.summary);
  return text;
}

}  // namespace layouthost
