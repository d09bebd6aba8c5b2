// Runs a parsed script against a host and its toolkit, line by line.
// Layout command lines go to the host as typed on Layout's command line;
// driver lines run their verb.  The runner also serves the toolkit's modal
// loop: a panel handled modally goes on reading the script's lines until
// it is closed or the script ends.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "driver_verbs.h"
#include "script_parser.h"
#include "host.h"
#include "toolkit.h"

namespace layouthost {

struct RunSettings {
  std::filesystem::path outputFolder;  // relative paths written go here
  std::filesystem::path inputFolder;   // relative paths read are looked for here first
  bool echo = false;                   // print each line (and comments) as it runs
  bool strict = false;                 // a command the host refuses fails the run
};

class ScriptRunner {
 public:
  ScriptRunner(tallyhost::Host &host, tallytoolkit::Toolkit &toolkit, const Script &script,
               RunSettings settings, std::ostream &out, std::ostream &errors);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner &) = delete;
  ScriptRunner &operator=(const ScriptRunner &) = delete;

  // Runs every line; false when one failed (the failure is printed).
  bool run();
  int checksPassed() const { return checksPassed_; }

  tallyhost::Host &host;
  tallytoolkit::Toolkit &toolkit;

  // The panel input lines act on: the one @panel chose while it is open,
  // else the newest open panel; null with the reason when none is open.
  PanelId actingPanel(std::string &reason) const;
  void choosePanel(PanelId panel) { chosenPanel_ = panel; }

  // Relative: in the output folder.  Its folder is made when missing.
  std::filesystem::path outputPath(const std::string &path) const;
  // Relative: in the input folder, or else in the output folder when it is there.
  std::filesystem::path inputPath(const std::string &path) const;

  // Log lines before this index are behind the previous @expect log match.
  size_t logCursor = 0;
  void countCheck() { ++checksPassed_; }

 private:
  template <typename Condition>
  void runWhile(Condition condition);
  void runLine(const ScriptLine &line);
  void runModal(PanelId panel);
  void report(const ScriptLine &line, const Failure &failure);

  const Script &script_;
  RunSettings settings_;
  std::ostream &out_;
  std::ostream &errors_;
  size_t next_ = 0;
  bool failed_ = false;
  int checksPassed_ = 0;
  PanelId chosenPanel_ = nullptr;
};

// Runs action(panel) on the acting panel, or fails when none is open.
template <typename Action>
Outcome onActingPanel(ScriptRunner &runner, Action action) {
  std::string reason;
  PanelId panel = runner.actingPanel(reason);
  if (!panel) return failure(reason);
  return action(panel);
}

}  // namespace layouthost
