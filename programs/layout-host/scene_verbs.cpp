/*
 * Applies driver lines straight to the host's scene and interface settings, without going through
 * a panel. The frame rate and the frame step are checked before anything is assigned, so a refused
 * line leaves those settings as they were. Scene files go through paths that the runner resolves
 * against its input and output folders.
 */
#include "scene_verbs.h"

#include "script_runner.h"
#include "scene_settings.h"

namespace layouthost {

namespace {

// A word that does not read as a number counts as 0.
double numberAt(const ScriptLine &line, size_t index) {
  return readNumber(line.arguments[index]).value_or(0);
}
int integerAt(const ScriptLine &line, size_t index) {
  return readInteger(line.arguments[index]).value_or(0);
}

}  // namespace

namespace {

Outcome setSeconds(ScriptRunner &runner, double seconds) {
  if (!runner.host.setCurrentTime(seconds)) return failure("that time is not finite");
  return {};
}

}  // namespace

Outcome setFrame(ScriptRunner &runner, const ScriptLine &line) {
  // The host is given seconds, so frame 48 at 24 frames per second becomes 2. The frame may have a
  // fraction.
  return setSeconds(runner, numberAt(line, 0) / runner.host.sceneInfo().framesPerSecond);
}

Outcome setTime(ScriptRunner &runner, const ScriptLine &line) {
  return setSeconds(runner, numberAt(line, 0));
}

Outcome setFramesPerSecond(ScriptRunner &runner, const ScriptLine &line) {
  double fps = numberAt(line, 0);
  // An empty refusal means the rate is accepted.
  if (auto refusal = tallyhost::framesPerSecondRefusal(fps); !refusal.empty())
    return failure(refusal);
  runner.host.sceneInfo().framesPerSecond = fps;
  return {};
}

namespace {

// A step below 1 is refused as the scene file and the step commands refuse
// it: a scene saved with it could not be opened again.
Outcome setThree(const ScriptLine &line, tallyhost::SceneSetting stepSetting, int32_t &first,
                 int32_t &last, int32_t &step) {
  std::string reason;
  // Checked before the three assignments: "1 10 0" fails on its step and leaves first and last
  // unchanged too.
  if (!tallyhost::readSettingValue(stepSetting, line.arguments[2], reason)) return failure(reason);
  first = integerAt(line, 0);
  last = integerAt(line, 1);
  step = integerAt(line, 2);
  return {};
}

}  // namespace

Outcome setRange(ScriptRunner &runner, const ScriptLine &line) {
  SceneInfo &scene = runner.host.sceneInfo();
  return setThree(line, tallyhost::SceneSetting::FrameStep, scene.renderFirstFrame,
                  scene.renderLastFrame, scene.renderFrameStep);
}

Outcome setPreview(ScriptRunner &runner, const ScriptLine &line) {
  InterfaceInfo &interface = runner.host.interfaceInfo();
  return setThree(line, tallyhost::SceneSetting::PreviewFrameStep, interface.previewFirstFrame,
                  interface.previewLastFrame, interface.previewFrameStep);
}

Outcome queueAnswer(ScriptRunner &runner, const ScriptLine &line) {
  // A word that readAnswer cannot read is queued as false.
  runner.host.queueAnswer(readAnswer(line.arguments[0]).value_or(false));
  return {};
}

Outcome saveScene(ScriptRunner &runner, const ScriptLine &line) {
  std::string error;
  bool saved;
  // Without a path the host is asked to save with no file named; a given path is resolved by
  // outputPath.
  if (line.arguments.empty()) {
    saved = runner.host.saveScene(error);
  } else {
    saved = runner.host.saveSceneAs(runner.outputPath(line.arguments[0]).string(), error);
  }
  if (!saved) return failure("the scene was not saved: " + error);
  return {};
}

Outcome loadScene(ScriptRunner &runner, const ScriptLine &line) {
  std::string error;
  // inputPath falls back to the output folder, so a script can load a scene it saved earlier under
  // the same relative name, unless the input folder holds a file of that name.
  if (!runner.host.loadScene(runner.inputPath(line.arguments[0]).string(), error))
    return failure("the scene was not loaded: " + error);
  return {};
}

}  // namespace layouthost
