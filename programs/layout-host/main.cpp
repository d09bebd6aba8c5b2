// layout-host: the TallyMarker module in the stand-in Layout, without a
// display.  `layout-host --help` tells the jobs and the script lines.
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "command_line.h"
#include "jobs.h"
#include "module_path.h"
#include "window/window_command.h"

namespace {

int runJob(int argc, char **argv) {
  using layouthost::CommandLine;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments[0] == "window")
    return layouthost::runWindow(arguments, tallyhost::defaultModulePath());
  std::string error;
  auto line = layouthost::parseCommandLine(arguments, error);
  if (!line) {
    std::cerr << "layout-host: " << error << "\n\n" << layouthost::usageText();
    return 2;
  }
  switch (line->job) {
    case CommandLine::Job::Help:
      std::cout << layouthost::usageText();
      return arguments.empty() ? 2 : 0;
    case CommandLine::Job::Demo:
      return layouthost::runDemo(*line);
    case CommandLine::Job::Run:
      return layouthost::runScriptFile(*line);
    case CommandLine::Job::Check:
      return layouthost::checkScriptFile(*line);
    case CommandLine::Job::Servers:
      return layouthost::listServers(*line);
  }
  return 2;
}

}  // namespace

// Out of memory ends the program with one line; a save it interrupts has
// left the old scene whole.
int main(int argc, char **argv) {
  try {
    return runJob(argc, argv);
  } catch (const std::bad_alloc &) {
    std::cerr << "layout-host: out of memory\n";
    return 1;
  }
}
