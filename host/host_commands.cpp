/*
 * Carries out text commands on the host. runCommand wraps evaluate: pending updates are delivered
 * first, and the masters are told of the command afterwards. evaluate logs the text, parses it and
 * either handles a built-in kind in its switch or activates the LayoutGeneric server of that name.
 * Failures on the way end in refuse, which logs the reason and gives the false that evaluate
 * returns.
 */
#include "host/command_parser.h"
#include "host/host_state.h"

namespace tallyhost {

namespace {

bool refuse(Host &host, const std::string &text, const std::string &reason) {
  host.logLine("Refused \"" + text + "\": " + reason);
  return false;
}

// The cast drops any fraction, so a frame of 12.9 is stored as 12. It runs before the switch, so
// even a rate or current frame must fit in int32_t.
void setValue(Host &host, SceneSetting setting, double value) {
  SceneInfo &scene = host.sceneInfo();
  InterfaceInfo &interface = host.interfaceInfo();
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
      // Time is kept in seconds and uses the uncut value: frame 48 at 24 frames per second gives
      // 2.0.
      interface.currentTime = value / scene.framesPerSecond;
      break;
    case SceneSetting::FramesPerSecond:
      // currentTime stays as it is, so the current frame shifts with the rate: 2.0 seconds is
      // frame 48 at 24 but frame 60 at 30.
      scene.framesPerSecond = value;
      break;
  }
}

}  // namespace

bool Host::runCommand(const std::string &text) {
  state_->deliverUpdates();
  const bool done = evaluate(text);
  // Sent for refused commands too, after the command has taken effect, so masters see the
  // resulting state.
  state_->eventToAll(MASTER_EVENT_COMMAND, const_cast<char *>(text.c_str()));
  return done;
}

bool Host::evaluate(const std::string &text) {
  // While callDepth is above zero, pending updates are left waiting instead of being delivered in
  // the middle of a call.
  if (state_->callDepth == 0) state_->deliverUpdates();
  // Logged before parsing, so malformed text also appears, ahead of its refusal.
  logLine(text);
  std::string reason;
  const auto command = parseCommand(text, reason);
  if (!command) return refuse(*this, text, reason);
  switch (command->kind) {
    case Command::Kind::GoToFrame:
      state_->interface.currentTime = command->number / state_->scene.framesPerSecond;
      return true;
    case Command::Kind::SetValue:
      setValue(*this, command->setting, command->number);
      return true;
    case Command::Kind::ApplyServer:
      if (command->className != "MasterHandler")
        return refuse(*this, text, "only MasterHandler servers can be applied to the scene");
      if (!state_->applyMaster(command->argument, reason)) return refuse(*this, text, reason);
      return true;
    case Command::Kind::RemoveServer:
      if (command->className != "MasterHandler")
        return refuse(*this, text, "the scene holds no " + command->className + " servers");
      // The command counts masters from one: with three, index 3 removes position 2 and index 4 is
      // refused.
      if (command->index > masterCount())
        return refuse(*this, text,
                      "the scene has " + std::to_string(masterCount()) + " MasterHandler servers");
      state_->removeMaster(static_cast<std::size_t>(command->index - 1));
      return true;
    case Command::Kind::LoadScene:
      if (!loadScene(command->argument, reason)) return refuse(*this, text, reason);
      return true;
    case Command::Kind::SaveScene:
      if (!saveScene(reason)) return refuse(*this, text, reason);
      return true;
    case Command::Kind::SaveSceneAs:
      if (!saveSceneAs(command->argument, reason)) return refuse(*this, text, reason);
      return true;
    case Command::Kind::ClearScene:
      clearScene();
      return true;
    // The one kind that leaves the switch without returning; it goes on to the server lookup
    // below.
    case Command::Kind::Server:
      break;
  }
  const ServerEntry *server = state_->findServer("LayoutGeneric", command->argument);
  if (server == nullptr) return refuse(*this, text, "unknown command " + command->argument);
  if (!command->extra.empty())
    return refuse(*this, text, command->argument + " takes no arguments");
  // Lives on the stack for this one activation, so a server must not keep the pointer.
  GenericCommandLocal local{this, evaluateForModule};
  const int32_t result = state_->activate(*server, GENERIC_COMMAND_VERSION, &local);
  if (result != ACTIVATION_OK)
    return refuse(*this, text,
                  command->argument + " refused activation (" + std::to_string(result) + ")");
  return true;
}

}  // namespace tallyhost
