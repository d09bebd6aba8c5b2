// The scene-wide values that commands set and scene files hold as
// "Keyword value" lines.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tallyhost {

enum class SceneSetting {
  FirstFrame,
  LastFrame,
  FrameStep,
  PreviewFirstFrame,
  PreviewLastFrame,
  PreviewFrameStep,
  CurrentFrame,
  FramesPerSecond,
};
constexpr int sceneSettingCount = 8;

struct SceneSettings {
  std::array<double, sceneSettingCount> values{};
  double &operator[](SceneSetting setting) { return values[static_cast<int>(setting)]; }
  double operator[](SceneSetting setting) const { return values[static_cast<int>(setting)]; }
  static SceneSettings newScene();  // frames 1 to 60 step 1 in both ranges, frame 0, 30 fps
};

// The frames per second a scene may hold, from a file, a command or a driver.
constexpr double minFramesPerSecond = 0.001;
constexpr double maxFramesPerSecond = 1'000'000;
// Empty when the scene may hold the value; otherwise why not.
std::string framesPerSecondRefusal(double fps);

const char *settingKeyword(SceneSetting setting);
// The setting of exactly this keyword (or ignoring case), or none.
std::optional<SceneSetting> findSetting(std::string_view keyword, bool ignoreCase = false);
// The value the text gives the setting, or none with the reason.
std::optional<double> readSettingValue(SceneSetting setting, std::string_view text,
                                       std::string &reason);
std::string writeSettingValue(SceneSetting setting, double value);

}  // namespace tallyhost
