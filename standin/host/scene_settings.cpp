/*
 * Turns scene-wide values into the text of a scene file and back, with one table of keywords
 * serving both ways. A keyword is looked up first, and the setting found then decides how its
 * value is read, checked and written: frames per second as a decimal number, the others as whole
 * numbers.
 */
#include "scene_settings.h"

#include <strings.h>

#include "echo_text.h"
#include "number_text.h"

namespace tallyhost {

namespace {

// Indexed by the value of SceneSetting, so the order here must be that of the enum.
constexpr std::array<const char *, sceneSettingCount> keywords = {
    "FirstFrame",       "LastFrame",        "FrameStep",    "PreviewFirstFrame",
    "PreviewLastFrame", "PreviewFrameStep", "CurrentFrame", "FramesPerSecond"};

bool isStep(SceneSetting setting) {
  return setting == SceneSetting::FrameStep || setting == SceneSetting::PreviewFrameStep;
}

}  // namespace

SceneSettings SceneSettings::newScene() {
  SceneSettings settings;
  settings.values = {1, 60, 1, 1, 60, 1, 0, 30};
  return settings;
}

// An empty result means the rate is accepted. NaN fails both comparisons and so is refused.
std::string framesPerSecondRefusal(double fps) {
  static_assert(minFramesPerSecond == 0.001 && maxFramesPerSecond == 1e6, "the text below");
  if (fps >= minFramesPerSecond && fps <= maxFramesPerSecond) return {};
  return "frames per second must be from 0.001 to 1000000, not " + formatNumber(fps);
}

const char *settingKeyword(SceneSetting setting) {
  return keywords[static_cast<int>(setting)];
}

std::optional<SceneSetting> findSetting(std::string_view keyword, bool ignoreCase) {
  for (int i = 0; i < sceneSettingCount; ++i) {
    const std::string_view name = keywords[i];
    // The sizes are compared first because strncasecmp stops after name.size() characters:
    // "FrameStepX" would otherwise match FrameStep, and a shorter keyword could be read past its
    // end.
    const bool same = ignoreCase ? name.size() == keyword.size() &&
                                       strncasecmp(name.data(), keyword.data(), name.size()) == 0
                                 : name == keyword;
    if (same) return static_cast<SceneSetting>(i);
  }
  return {};
}

std::optional<double> readSettingValue(SceneSetting setting, std::string_view text,
                                       std::string &reason) {
  const std::string quoted = "\"" + echoed(text) + "\"";
  if (text.empty()) {
    reason = std::string(settingKeyword(setting)) + " needs a value";
    return {};
  }
  if (setting == SceneSetting::FramesPerSecond) {
    const auto fps = parseNumber(text);
    if (!fps)
      reason = "frames per second " + quoted + " is not a number";
    else
      reason = framesPerSecondRefusal(*fps);
    // Both branches above have set the reason, so text left by the caller cannot refuse a good
    // rate.
    if (reason.empty()) return fps;
    return {};
  }
  const auto whole = parseWholeNumber(text);
  if (!whole)
    reason = std::string(settingKeyword(setting)) + " " + quoted + " is not a whole number";
  else if (isStep(setting) && *whole < 1)
    reason = "a frame step must be 1 or more, not " + quoted;
  else
    return static_cast<double>(*whole);
  return {};
}

std::string writeSettingValue(SceneSetting setting, double value) {
  if (setting == SceneSetting::FramesPerSecond) return formatNumber(value);
  // Without the cast, to_string would write 60 as "60.000000".
  return std::to_string(static_cast<long>(value));
}

}  // namespace tallyhost
