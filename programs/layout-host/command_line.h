// layout-host's command line: a job and its options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace layouthost {

struct CommandLine {
  enum class Job { Help, Demo, Run, Check, Servers };
  Job job = Job::Help;
  std::string script;      // run, check
  std::string modulePath;  // empty: the module built beside the program
  std::string scenePath;   // run: the scene to open first
  std::string outputFolder;
  std::optional<double> sceneFps;  // run: frames per second, set after the scene is opened
  bool echo = false;
  bool strict = false;  // run, demo: a command the host refuses fails the run
};

// The command line of the arguments (without the program's name), or none
// with the reason.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string> &arguments,
                                            std::string &error);

std::string usageText();

}  // namespace layouthost
