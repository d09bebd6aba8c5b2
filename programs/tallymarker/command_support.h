// What the commands share: the scene opened through the host, the groups a
// command names, and the timecode the options ask for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "frame_time.h"
#include "marker_scene.h"
#include "progress.h"

namespace interchange {

// The scene with the module loaded, as a phase of the progress; a
// FileError when either cannot be read, or when the module refused the
// scene's block (refusedOk: keep it).
std::unique_ptr<MarkerScene> openScene(const Options &options, Progress &progress,
                                       bool refusedOk = false);
// The file's name without its folder, as the progress shows it.
std::string shownName(const std::string &path);

// The group of that name, or a UsageError naming the groups there are.
const Group &namedGroup(const MarkerSet &set, const std::string &name);

TimecodeRate timecodeFor(double framesPerSecond, bool dropFrame);
// The frame count of --start-timecode at the rate, or of the format's
// default when it is not given.
long startFrameOf(const Options &options, TimecodeRate rate, const char *byDefault);

// The file's bytes; a FileError naming the path when it cannot be read or
// is no regular file.  `what` names the file as the user knows it.
std::string readFile(const std::string &path, const char *what);
// Whether -o names the scene file itself, by any path.
bool outputIsScene(const Options &options);
// Writes the text to the file (atomically) or to standard output.
void writeOutput(const std::string &path, const std::string &text);

}  // namespace interchange
