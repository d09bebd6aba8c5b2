// tallymarker export: a group, or every group, written in an outside format.
#include <iostream>

#include "command_errors.h"
#include "command_support.h"
#include "formats.h"

namespace interchange {

namespace {

const Format &writableFormat(const std::string &name) {
  const Format *format = findFormat(name);
  if (format == nullptr || format->write == nullptr)
    throw UsageError("--to " + name + ": tallymarker writes " + formatList(true));
  return *format;
}

std::vector<const Group *> chosenGroups(const MarkerSet &set, const Options &options,
                                        const Format &format) {
  if (options.all && !format.manyGroups)
    throw UsageError(std::string("--all: a ") + format.name +
                     " file holds one group; name it with --group");
  std::vector<const Group *> groups;
  if (options.all) {
    for (const Group &group : set.groups) groups.push_back(&group);
  } else if (!options.group.empty()) {
    groups.push_back(&namedGroup(set, options.group));
  } else {
    groups.push_back(&set.groups.at(static_cast<std::size_t>(set.currentGroup)));
  }
  return groups;
}

}  // namespace

int runExport(const Options &options) {
  const Format &format = writableFormat(options.format);
  if (outputIsScene(options))
    throw UsageError("-o names the scene itself, which export never changes");
  Progress progress(bytesOf({options.scene}), 2);
  const auto scene = openScene(options, progress);
  const MarkerSet &set = scene->markers();
  ExportRequest request;
  request.groups = chosenGroups(set, options, format);
  if (options.all) request.currentGroup = set.groups.at(static_cast<std::size_t>(set.currentGroup)).name;
  request.framesPerSecond = options.framesPerSecond.value_or(scene->timing().framesPerSecond);
  request.round = options.round;
  request.locators = options.locators;
  if (format.startTimecode != nullptr) {
    request.timecode = timecodeFor(request.framesPerSecond, options.dropFrame);
    request.startFrame = startFrameOf(options, request.timecode, format.startTimecode);
  }
  progress.phase(std::string("writing ") + format.name +
                 (options.output.empty() ? "" : " to " + shownName(options.output)));
  Warnings warnings;
  const std::string text = format.write(request, warnings);
  if (!warnings.empty() || options.output.empty()) progress.clear();
  for (const std::string &warning : warnings) std::cerr << "tallymarker: warning: " << warning << '\n';
  writeOutput(options.output, text);
  return 0;
}

}  // namespace interchange
