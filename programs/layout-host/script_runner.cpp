/*
 * Walks the script with one position, next_, that run and the modal loops share. The constructor
 * hooks runModal into the toolkit, so a line that opens a modal panel can run the lines after it
 * from inside its own call, and the outer loop then carries on behind them. A failure sets
 * failed_, which ends all nested loops. A failing driver line always sets it, a refused command
 * only in strict mode.
 */
#include "script_runner.h"

#include <ostream>

#include "echo_text.h"

namespace layouthost {

namespace {

// A comment as the echo shows it: without its '#' and the blank after it.
std::string_view narration(std::string_view comment) {
  comment.remove_prefix(1);
  if (comment.starts_with(' ')) comment.remove_prefix(1);
  return comment;
}

// The reason of the latest refusal in the log ("Refused \"TEXT\": REASON").
std::string latestRefusal(const std::vector<std::string> &log) {
  // Searched from the end because the newest line is last. In 'Refused "Foo": bad name' the match
  // is at the closing quote, and skipping 3 characters leaves "bad name"; without that separator
  // the whole line is returned.
  for (auto line = log.rbegin(); line != log.rend(); ++line) {
    if (!line->starts_with("Refused \"")) continue;
    const auto colon = line->find("\": ");
    return colon == std::string::npos ? *line : line->substr(colon + 3);
  }
  return "see the log";
}

}  // namespace

ScriptRunner::ScriptRunner(tallyhost::Host &hostToUse, tallytoolkit::Toolkit &toolkitToUse,
                           const Script &script, RunSettings settings, std::ostream &out,
                           std::ostream &errors)
    : host(hostToUse),
      toolkit(toolkitToUse),
      script_(script),
      settings_(std::move(settings)),
      out_(out),
      errors_(errors) {
  // The hook holds this object's address, so the destructor has to clear it before the toolkit can
  // call it again.
  toolkit.modalLoop = [this](PanelId panel) { runModal(panel); };
}

ScriptRunner::~ScriptRunner() {
  toolkit.modalLoop = nullptr;
}

bool ScriptRunner::run() {
  runWhile([] { return true; });
  return !failed_;
}

// next_ moves on before the line runs; otherwise a modal loop started by that line would run the
// same line again. The condition is tested before each line, so a closed panel ends its loop at
// once.
template <typename Condition>
void ScriptRunner::runWhile(Condition condition) {
  while (!failed_ && next_ < script_.lines.size() && condition()) runLine(script_.lines[next_++]);
}

void ScriptRunner::runModal(PanelId panel) {
  // Kept on the call stack, so nested modal panels each give back the choice that held before
  // them.
  PanelId outer = chosenPanel_;
  chosenPanel_ = panel;
  // Also ends with the panel still open when a line fails or the script runs out.
  runWhile([&] { return toolkit.isOpen(panel); });
  chosenPanel_ = outer;
}

void ScriptRunner::runLine(const ScriptLine &line) {
  switch (line.kind) {
    case ScriptLine::Kind::Comment:
      // Blank lines are comments with empty text, and narration needs at least one character to
      // remove.
      if (settings_.echo && !line.text.empty()) out_ << narration(line.text) << '\n';
      // Leaves without the deliverUpdates call below, since a comment changes nothing.
      return;
    case ScriptLine::Kind::Command:
      if (settings_.echo) out_ << "> " << tallyhost::echoed(line.text) << '\n';
      if (host.runCommand(line.text)) break;
      if (settings_.strict) {
        report(line, *failure("the host refused it: " + latestRefusal(host.log())));
        failed_ = true;
        return;
      }
      // Outside strict mode a refusal is only noted in the normal output, and the run goes on.
      out_ << script_.name << " line " << line.number << ": the host did not evaluate \""
           << tallyhost::echoed(line.text) << "\" (see the log)\n";
      break;
    case ScriptLine::Kind::Driver:
      if (settings_.echo) out_ << "> " << tallyhost::echoed(line.text) << '\n';
      if (auto failure = line.verb->run(*this, line)) {
        report(line, *failure);
        failed_ = true;
        return;
      }
      break;
  }
  // Runs after each command or driver line that did not stop the run, so the next line meets a
  // host whose updates are delivered.
  host.deliverUpdates();
}

void ScriptRunner::report(const ScriptLine &line, const Failure &failure) {
  errors_ << script_.name << " line " << line.number << ": " << tallyhost::echoed(line.text)
          << '\n';
  if (!failure.reason.empty()) errors_ << "  error:    " << failure.reason << '\n';
  // Both lines are printed when either has text, so an empty value still shows up beside its
  // counterpart.
  if (!failure.expected.empty() || !failure.found.empty()) {
    errors_ << "  expected: " << failure.expected << '\n';
    errors_ << "  found:    " << failure.found << '\n';
  }
}

PanelId ScriptRunner::actingPanel(std::string &reason) const {
  // A chosen panel that has been closed is passed over, not forgotten.
  if (chosenPanel_ && toolkit.isOpen(chosenPanel_)) return chosenPanel_;
  auto panels = toolkit.panels();
  for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel)
    if (toolkit.isOpen(*panel)) return *panel;
  reason = "no panel is open";
  return nullptr;
}

std::filesystem::path ScriptRunner::outputPath(const std::string &path) const {
  std::filesystem::path given(path);
  auto output = given.is_absolute() ? given : settings_.outputFolder / given;
  std::error_code ignored;  // writing the file reports the failure
  if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), ignored);
  return output;
}

std::filesystem::path ScriptRunner::inputPath(const std::string &path) const {
  std::filesystem::path given(path);
  if (given.is_absolute()) return given;
  auto input = settings_.inputFolder / given;
  if (std::filesystem::exists(input)) return input;
  auto output = settings_.outputFolder / given;
  // When neither folder has the file, the input path is returned and the caller's read reports the
  // failure.
  return std::filesystem::exists(output) ? output : input;
}

}  // namespace layouthost
