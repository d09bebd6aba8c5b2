/*
 * Carries out the jobs of the command line and turns their results into exit statuses. The two
 * jobs that run a script share one path: parse it, make the output folder, load the module into a
 * session, open a scene if there is one to open, then let a ScriptRunner work through the lines.
 * The helpers print their own failures to the error stream, so a job only has to choose the status
 * and return at once.
 */
#include "jobs.h"

#include <filesystem>
#include <iostream>

#include "embedded_examples.h"
#include "module_path.h"
#include "script_parser.h"
#include "script_runner.h"
#include "session.h"
#include "echo_text.h"
#include "whole_file.h"

namespace layouthost {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> readScript(const std::string &path) {
  std::string text;
  std::string error;
  if (tallyhost::readWholeFile(path, "script", text, error)) return text;
  std::cerr << "layout-host: " << error << '\n';
  return std::nullopt;
}

bool writeFile(const fs::path &path, std::string_view what, std::string_view text) {
  std::string error;
  if (tallyhost::writeWholeFile(path.string(), what, text, error)) return true;
  std::cerr << "layout-host: " << error << '\n';
  return false;
}

// Prints each error that was collected, not just the first. The callers answer an empty result
// with status 2.
std::optional<Script> parsed(const std::string &name, std::string_view text) {
  std::vector<ParseError> errors;
  auto script = parseScript(name, text, errors);
  for (const auto &error : errors)
    std::cerr << name << " line " << error.line << ": " << tallyhost::echoed(error.text)
              << "\n  error:    " << error.reason << '\n';
  return script;
}

bool openSession(Session &session, const CommandLine &line) {
  std::string path = line.modulePath.empty() ? tallyhost::defaultModulePath() : line.modulePath;
  std::string error;
  if (session.loadModule(path, error)) return true;
  std::cerr << "layout-host: the module was not loaded: " << tallyhost::moduleLoadError(path, error)
            << '\n';
  return false;
}

bool openScene(Session &session, const fs::path &path) {
  std::string error;
  if (session.host.loadScene(path.string(), error)) return true;
  std::cerr << "layout-host: the scene was not loaded: " << error << '\n';
  return false;
}

bool makeFolder(const fs::path &folder) {
  // With an error_code a failure is reported here instead of thrown, and a folder that already
  // exists is no error.
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) return true;
  std::cerr << "layout-host: cannot make " << folder << ": " << error.message() << '\n';
  return false;
}

int runScript(Session &session, const Script &script, const RunSettings &settings) {
  ScriptRunner runner(session.host, session.toolkit, script, settings, std::cout, std::cerr);
  bool passed = runner.run();
  std::cout << script.name << (passed ? ": passed, " : ": FAILED after ") << runner.checksPassed()
            << " checks\n";
  return passed ? 0 : 1;
}

}  // namespace

int runDemo(const CommandLine &line) {
  // Parsed before anything is written, so a script that cannot be read leaves no folder behind.
  auto script = parsed("demo.tlh", embeddedDemoScript());
  if (!script) return 2;
  fs::path folder = fs::absolute(line.outputFolder.empty() ? "out/demo" : line.outputFolder);
  if (!makeFolder(folder)) return 1;
  Session session(std::cout);
  if (!openSession(session, line)) return 1;
  session.printServers();

  fs::path scene = folder / "demo.lws";
  if (!writeFile(scene, "scene file", embeddedDefaultScene())) return 1;
  std::cout << "\nScene " << scene.string() << " (the bundled default.lws)\n";
  if (!openScene(session, scene)) return 1;

  // Both folders are the output folder, and echo is on whatever the command line says. A failed
  // script does not end the job: the scene and the log are still written, and status is returned
  // last. If one of those writes fails, the result is 1 in any case.
  int status = runScript(session, *script, {folder, folder, true, line.strict});
  std::string error;
  if (!session.host.saveScene(error)) {
    std::cerr << "layout-host: the scene was not saved: " << error << '\n';
    return 1;
  }
  // Collected after the save, so anything logged during the save is in the file too.
  std::string logText;
  for (const auto &entry : session.host.log()) logText += entry + '\n';
  if (!writeFile(folder / "log.txt", "log file", logText)) return 1;
  std::cout << "Saved the scene as " << session.host.scenePath() << "; pictures and log.txt in "
            << folder.string() << '\n';
  return status;
}

int runScriptFile(const CommandLine &line) {
  auto text = readScript(line.script);
  if (!text) return 2;
  // Made absolute so that parent_path() below gives a folder even for a bare name such as "a.tlh",
  // where it would otherwise be empty.
  fs::path path = fs::absolute(line.script);
  auto script = parsed(path.filename().string(), *text);
  if (!script) return 2;
  fs::path folder = fs::absolute(line.outputFolder.empty() ? "." : line.outputFolder);
  if (!makeFolder(folder)) return 1;
  Session session(std::cout);
  if (!openSession(session, line)) return 1;
  if (!line.scenePath.empty() && !openScene(session, fs::absolute(line.scenePath))) return 1;
  // Set after the scene is opened, so that the option wins over the scene's own rate. Without
  // --scene it applies to the scene the session starts with.
  if (line.sceneFps) session.host.sceneInfo().framesPerSecond = *line.sceneFps;
  return runScript(session, *script, {folder, path.parent_path(), line.echo, line.strict});
}

int checkScriptFile(const CommandLine &line) {
  auto text = readScript(line.script);
  if (!text) return 2;
  // No session is made for this job, so checking a script needs neither the module nor a scene.
  auto script = parsed(fs::path(line.script).filename().string(), *text);
  if (!script) return 2;
  std::cout << script->name << ": " << script->lines.size() << " lines, all readable\n";
  return 0;
}

int listServers(const CommandLine &line) {
  Session session(std::cout);
  if (!openSession(session, line)) return 1;
  session.printServers();
  return 0;
}

}  // namespace layouthost
