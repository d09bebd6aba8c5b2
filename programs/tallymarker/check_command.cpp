// tallymarker check: what a user would want to know about the scene's block
// before trusting it, by the line of the scene file.
#include <iostream>
#include <map>

#include "scene_document.h"
#include "block_text.h"
#include "command_errors.h"
#include "command_support.h"

namespace interchange {

namespace {

// The master's block as the file holds it, with the number of its first line.
bool blockInFile(const std::string &path, std::vector<std::string> &lines, int &firstLine) {
  const std::string bytes = readFile(path, "scene file");
  std::string error;
  const auto document = tallyhost::SceneDocument::parse(bytes, error);
  if (!document) throw FileError(path + ": " + error);
  for (const tallyhost::MasterEntry &entry : document->masters()) {
    // The first master with this name is used; later ones are not looked at.
    if (entry.serverName != masterServerName) continue;
    tallyhost::SceneLine line;
    // Each call to next moves `at` on to the following line. The texts are copied into `lines`,
    // which outlives the document parsed here.
    for (std::size_t at = 0; entry.body.next(at, line);) lines.emplace_back(line.text);
    firstLine = entry.lineNumber + 1;
    return true;
  }
  return false;
}

std::string quoted(const std::string &name) {
  return "\"" + name + "\"";
}

std::string range(const SceneTiming &timing) {
  return std::to_string(timing.firstFrame) + " to " + std::to_string(timing.lastFrame);
}

// A time sum such as 0.1 + 0.2 that lands on the last frame ends on it.
bool endsPastRange(const Marker &marker, const SceneTiming &timing) {
  const double end = marker.time + marker.length;
  // The last frame as a time: frame 48 at 24 frames a second is 2 s.
  const double last = timing.lastFrame / timing.framesPerSecond;
  // A marker without a length has no end to test.
  return marker.length > 0 && end > last && !sameMoment(end, last);
}

// Prints problems as they are found and counts them; the count decides the command's result. The
// scene's name is held by reference, so the options must outlive this.
struct Findings {
  const std::string &scene;
  int count = 0;

  void add(int line, const std::string &text) {
    std::cout << scene << ": line " << line << ": " << text << '\n';
    ++count;
  }

  void checkGroup(const Group &group, const SceneTiming &timing) {
    // Made anew for each group, so the same key in two groups is no finding.
    std::map<int, int> keyLines;
    for (std::size_t index = 0; index < group.markers.size(); ++index) {
      const Marker &marker = group.markers[index];
      const std::string what = "marker " + (marker.name.empty() ? std::string("at ") + shortestText(marker.time) + " s" : quoted(marker.name));
      // Each marker is compared only with the one just before it: times 1, 5, 3, 4 report the 3
      // but not the 4.
      if (index > 0 && marker.time < group.markers[index - 1].time)
        add(marker.line, "group " + quoted(group.name) + " is not in time order: " + what +
                             " comes after one at " +
                             shortestText(group.markers[index - 1].time) + " s");
      // Zero means the marker has no key, so several may share it.
      if (marker.key != 0) {
        // emplace keeps the entry already there, so a third use of a key also names the line of
        // the first.
        const auto [first, added] = keyLines.emplace(marker.key, marker.line);
        if (!added)
          add(marker.line, "key " + std::to_string(marker.key) + " is used twice in group " +
                               quoted(group.name) + " (first on line " +
                               std::to_string(first->second) + ")");
      }
      // The end is looked at only when the start lies within the range, so a marker gets at most
      // one finding about the range.
      const double frame = frameOf(marker.time, timing.framesPerSecond);
      if (frame < timing.firstFrame || frame > timing.lastFrame)
        add(marker.line, what + " at frame " + shortestText(frame) +
                             " is outside the render range " + range(timing));
      else if (endsPastRange(marker, timing))
        add(marker.line,
            what + " with a length of " + shortestText(marker.length) + " s ends at frame " +
                shortestText(frameOf(marker.time + marker.length, timing.framesPerSecond)) +
                ", past the render range " + range(timing));
      if (marker.name.empty()) add(marker.line, what + " in group " + quoted(group.name) + " has no name");
    }
  }
};

}  // namespace

// Returns 0 when nothing was found and 1 otherwise. The scene's own refusals come first; the
// block's contents are checked only if there are none.
int runCheck(const Options &options) {
  Progress progress(bytesOf({options.scene}), 2);
  const auto scene = openScene(options, progress, true);
  Findings findings{options.scene};
  progress.clear();
  for (const std::string &refusal : scene->refusals()) {
    std::cout << refusal << '\n';
    ++findings.count;
  }
  std::vector<std::string> lines;
  int firstLine = 0;
  MarkerSet set;
  std::string reason;
  if (findings.count == 0) progress.phase("reading the block of " + shownName(options.scene));
  // The block is taken from the file again because the findings name lines of that file; firstLine
  // gives each marker its number there.
  if (findings.count == 0 && blockInFile(options.scene, lines, firstLine) &&
      readBlock(lines, firstLine, set, reason)) {
    // Cleared before the groups are checked, as the findings are printed while the check runs.
    progress.clear();
    const SceneTiming timing = scene->timing();
    for (const Group &group : set.groups) findings.checkGroup(group, timing);
  }
  progress.clear();
  if (findings.count == 0) {
    std::cout << options.scene << ": no problems found\n";
    return 0;
  }
  std::cout << options.scene << ": " << findings.count
            << (findings.count == 1 ? " problem found\n" : " problems found\n");
  return 1;
}

}  // namespace interchange
