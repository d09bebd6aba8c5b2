/*
 * Carries out command texts on the scene. A text goes through parseCommand to State::execute,
 * which picks a handler by the command's kind; a handler that cannot do its work returns false
 * with a reason, and evaluate logs that refusal. runCommand wraps the same path with delivery of
 * waiting updates before it and an event to the masters after it. Handlers for masters and scene
 * files pass the work on to the host's other methods.
 */
#include <algorithm>
#include <cmath>

#include "command_parser.h"
#include "echo_text.h"
#include "host_state.h"
#include "number_text.h"

namespace tallyhost {

namespace {

// Settings held as whole numbers drop the fraction toward zero, so 12.7 is stored as 12; the
// current frame and the frame rate use the value as given.
void setValue(SceneInfo &scene, InterfaceInfo &interface, SceneSetting setting, double value) {
  const auto whole = static_cast<int32_t>(value);
  switch (setting) {
    case SceneSetting::FirstFrame:
      scene.renderFirstFrame = whole;
      break;
    case SceneSetting::LastFrame:
      scene.renderLastFrame = whole;
      break;
    case SceneSetting::FrameStep:
      scene.renderFrameStep = whole;
      break;
    case SceneSetting::PreviewFirstFrame:
      interface.previewFirstFrame = whole;
      break;
    case SceneSetting::PreviewLastFrame:
      interface.previewLastFrame = whole;
      break;
    case SceneSetting::PreviewFrameStep:
      interface.previewFrameStep = whole;
      break;
    case SceneSetting::CurrentFrame:
      // The scene position is kept in seconds: frame 60 at 30 frames per second is stored as 2.
      interface.currentTime = value / scene.framesPerSecond;
      break;
    case SceneSetting::FramesPerSecond:
      // currentTime stays as it is, so the current frame moves with the rate: 2 seconds is frame
      // 60 at 30 and frame 48 at 24.
      scene.framesPerSecond = value;
      break;
  }
}

}  // namespace

// Updates already waiting are delivered before the command changes anything. The masters get the
// event after a refused command too, and the text they are handed belongs to the caller's string.
bool Host::runCommand(const std::string &text) {
  state_->deliverUpdates();
  const bool done = evaluate(text);
  state_->eventToAll(MASTER_EVENT_COMMAND, const_cast<char *>(text.c_str()));
  return done;
}

bool Host::evaluate(const std::string &text) {
  if (state_->callDepth == 0) state_->deliverUpdates();
  logLine(text);
  std::string reason;
  const auto command = parseCommand(text, reason);
  // The reason comes from whichever step failed: the parser, or the handler when the text could be
  // parsed.
  if (command && state_->execute(*command, reason)) return true;
  logLine("Refused \"" + echoed(text) + "\": " + reason);
  return false;
}

bool Host::State::execute(const Command &command, std::string &reason) {
  switch (command.kind) {
    case Command::Kind::GoToFrame:
      return goToFrame(command.number, reason);
    case Command::Kind::SetValue:
      setValue(scene, interface, command.setting, command.number);
      return true;
    case Command::Kind::ApplyServer:
      return executeApply(command, reason);
    case Command::Kind::RemoveServer:
      return executeRemove(command, reason);
    case Command::Kind::LoadScene:
      return owner.loadScene(command.argument, reason);
    case Command::Kind::SaveScene:
      return owner.saveScene(reason);
    case Command::Kind::SaveSceneAs:
      return owner.saveSceneAs(command.argument, reason);
    case Command::Kind::ClearScene:
      owner.clearScene();
      return true;
    case Command::Kind::Server:
      return executeServer(command, reason);
  }
  return false;
}

bool Host::State::goToFrame(double frame, std::string &reason) {
  // The time is checked before it is stored, so a refusal leaves the scene where it was. Frame 48
  // at 24 gives 2 seconds; at a rate of 0 the division is not finite and is refused.
  const double time = frame / scene.framesPerSecond;
  if (!std::isfinite(time)) {
    reason = "frame " + formatNumber(frame) + " at " + formatNumber(scene.framesPerSecond) +
             " frames per second is no time the scene can hold";
    return false;
  }
  interface.currentTime = time;
  return true;
}

bool Host::State::executeApply(const Command &command, std::string &reason) {
  if (command.className != "MasterHandler") {
    reason = "only MasterHandler servers can be applied to the scene";
    return false;
  }
  // Plug-in entries came with format version 3: an older scene has nowhere
  // to keep a master, and its second line would not say what the file holds.
  if (document.formatVersion() < 3) {
    reason = "the scene's format version is " + std::to_string(document.formatVersion()) +
             ", which holds no plug-in entries; no master can be added to a scene older than "
             "version 3";
    return false;
  }
  return applyMaster(command.argument, reason) != nullptr;
}

bool Host::State::executeRemove(const Command &command, std::string &reason) {
  if (command.className != "MasterHandler") {
    reason = "the scene holds no " + echoed(command.className) + " servers";
    return false;
  }
  const auto slots = masterSlots();
  // Servers are numbered from 1: with two slots, index 2 takes slots[1] and index 3 is refused.
  if (static_cast<std::size_t>(command.index) > slots.size()) {
    reason = "the scene has " + std::to_string(slots.size()) + " MasterHandler servers";
    return false;
  }
  const MasterSlot &slot = slots[static_cast<std::size_t>(command.index - 1)];
  if (!slot.master) {
    // An entry kept as read leaves the file at the next save.
    appliedEntries[slot.entry] = true;
    return true;
  }
  // removeMaster takes a position among the running masters, which is not the slot number once
  // kept entries come before it: with one kept entry and one master, the master is slot 2 but
  // position 0.
  removeMaster(static_cast<std::size_t>(
      std::find(masters.begin(), masters.end(), slot.master) - masters.begin()));
  return true;
}

bool Host::State::executeServer(const Command &command, std::string &reason) {
  const ServerEntry *server = findServer("LayoutGeneric", command.argument);
  const std::string name = echoed(command.argument);
  if (server == nullptr)
    reason = "unknown command " + name;
  else if (!command.extra.empty())
    reason = name + " takes no arguments";
  // An empty reason stands for "no objection" here, so the caller has to pass it in empty.
  if (!reason.empty()) return false;
  // Activation is the whole run of such a command and its result decides success, so the local
  // record need only last for that call.
  GenericCommandLocal local{&owner, moduleEvaluate};
  const int32_t result = activate(*server, GENERIC_COMMAND_VERSION, &local);
  if (result == ACTIVATION_OK) return true;
  reason = command.argument + " refused activation (" + std::to_string(result) + ")";
  return false;
}

}  // namespace tallyhost
