/*
 * Carries the steps the commands share, from opening the scene to writing the result. Failures
 * leave as exceptions: a FileError for a file or stream that fails, a UsageError for a group, rate
 * or start timecode that does not fit. The timecode helpers run in order, since the rate
 * timecodeFor settles is what startFrameOf needs to read the start timecode.
 */
#include "command_support.h"

#include <filesystem>
#include <iostream>

#include "command_errors.h"
#include "module_path.h"
#include "utf8_path.h"
#include "whole_file.h"

namespace interchange {

FileError::FileError(const std::string &file, int line, const std::string &reason)
    : std::runtime_error(file + ": " + (line > 0 ? "line " + std::to_string(line) + ": " : "") +
                         reason) {}

std::unique_ptr<MarkerScene> openScene(const Options &options, Progress &progress,
                                       bool refusedOk) {
  // Announced before the module and scene are opened, so the phase already shows while that work
  // runs.
  progress.phase("loading " + shownName(options.scene) + " in the host");
  auto scene = std::make_unique<MarkerScene>();
  const std::string module =
      options.modulePath.empty() ? tallyhost::defaultModulePath() : options.modulePath;
  std::string error;
  // A missing module fails the opening first; the hint is given only then.
  if (!scene->open(module, options.scene, error))
    throw FileError(tallyhost::moduleLoadError(module, error));
  if (!refusedOk && scene->refused())
    throw FileError(scene->refusals().front() +
                    " (the module refused the scene's markers; see tallymarker check)");
  // With refusedOk nothing is printed here, so the caller has to look at the scene's refusals
  // itself.
  if (!refusedOk)
    for (const std::string &notice : scene->refusals())
      std::cerr << "tallymarker: warning: " << notice << '\n';
  return scene;
}

std::string shownName(const std::string &path) {
  return tallyhost::utf8FromPath(tallyhost::pathFromUtf8(path).filename());
}

// The reference points into `set`, so the set must outlive it and keep its groups in place.
const Group &namedGroup(const MarkerSet &set, const std::string &name) {
  if (const Group *group = set.find(name)) return *group;
  std::string names;
  for (const Group &group : set.groups) names += (names.empty() ? "\"" : ", \"") + group.name + "\"";
  throw UsageError("the scene has no group \"" + name + "\" (its groups: " + names + ")");
}

TimecodeRate timecodeFor(double framesPerSecond, bool dropFrame) {
  if (const auto rate = timecodeRate(framesPerSecond, dropFrame)) return *rate;
  if (dropFrame)
    throw UsageError("--drop-frame needs 29.97 or 59.94 frames per second, not " +
                     shortestText(framesPerSecond));
  throw UsageError("no timecode at " + shortestText(framesPerSecond) + " frames per second");
}

// `byDefault` stands in only when the option is absent; an empty text given as the option is still
// parsed.
long startFrameOf(const Options &options, TimecodeRate rate, const char *byDefault) {
  const std::string start = options.startTimecode.value_or(byDefault);
  if (const auto frame = readTimecode(start, rate)) return *frame;
  throw UsageError("--start-timecode " + start + " is not a timecode HH:MM:SS" +
                   (rate.dropFrame ? ";" : ":") + "FF at " + std::to_string(rate.framesPerSecond) +
                   " frames per second");
}

std::string readFile(const std::string &path, const char *what) {
  std::string bytes, error;
  if (!tallyhost::readWholeFile(path, what, bytes, error)) throw FileError(error);
  return bytes;
}

bool outputIsScene(const Options &options) {
  // Passing an error code keeps a failed comparison, such as an output that does not exist yet,
  // from throwing; the answer is then false.
  std::error_code error;
  return !options.output.empty() &&
         std::filesystem::equivalent(tallyhost::pathFromUtf8(options.output),
                                     tallyhost::pathFromUtf8(options.scene), error);
}

void writeOutput(const std::string &path, const std::string &text) {
  if (path.empty()) {
    // Flushed before the check, so that a failure to write buffered text shows in the stream's
    // state.
    std::cout << text << std::flush;
    if (!std::cout) throw FileError("standard output: cannot be written");
    return;
  }
  std::string error;
  if (!tallyhost::writeWholeFile(path, "file to write", text, error)) throw FileError(error);
}

}  // namespace interchange
