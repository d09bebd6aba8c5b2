// The program's four commands, each given its parsed options; each returns
// the exit status: 0 done, 1 a file could not be read, parsed or written
// (or check found something), 2 the arguments do not fit together.
#pragma once

#include <optional>
#include <string>

namespace interchange {

struct Options {
  std::string modulePath;
  std::string scene;
  std::string group;
  // list
  enum class Times { All, Frames, Seconds, Timecode } times = Times::All;
  // export and import
  std::string format;
  std::string output;  // empty: standard output
  bool all = false;
  bool round = false;
  bool locators = false;
  std::optional<std::string> startTimecode;  // none: the format's own default
  bool dropFrame = false;
  // import
  std::string input;
  bool merge = false;
  bool replace = false;
  bool inPlace = false;
  std::optional<double> framesPerSecond;
  double offsetFrames = 0;
  std::string regions = "start";
  std::string shapeNames;
  bool words = false;
};

int runList(const Options &options);
int runExport(const Options &options);
int runImport(const Options &options);
int runCheck(const Options &options);

}  // namespace interchange
