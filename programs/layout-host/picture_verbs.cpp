/*
 * Takes a picture of the acting panel or the whole screen and writes it as a PNG at a path the
 * runner resolves, turning a write error into a failed line.
 */
#include "picture_verbs.h"

#include "script_runner.h"

namespace layouthost {

namespace {

Outcome write(ScriptRunner &runner, const tallytoolkit::Canvas &canvas, const std::string &path) {
  std::string error;
  // outputPath also makes missing folders before the file is written.
  if (!runner.toolkit.writePng(canvas, runner.outputPath(path).string(), error))
    return failure("the picture was not written: " + error);
  return {};
}

}  // namespace

Outcome writePanelPicture(ScriptRunner &runner, const ScriptLine &line) {
  std::string reason;
  PanelId panel = runner.actingPanel(reason);
  if (!panel) return failure(reason);
  return write(runner, runner.toolkit.panelPicture(panel), line.arguments[0]);
}

Outcome writeScreenPicture(ScriptRunner &runner, const ScriptLine &line) {
  return write(runner, runner.toolkit.screenPicture(), line.arguments[0]);
}

}  // namespace layouthost
