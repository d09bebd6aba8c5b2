// tallymarker export: a group, or every group, written in an outside format.
#include <exception>
#include <iostream>

#include "command_errors.h"
#include "command_support.h"
#include "formats.h"
#include "whole_file.h"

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

// The format's text written to the file as it is made, through a buffer of
// a bounded size.  False with the reason when the file cannot be written; a
// fault of the writer itself (out of memory, say) is thrown as it was, the
// file left as it was.  The warnings are all made whether the file could
// be opened or not.
bool writeToFile(const std::string &path, const Format &format, const ExportRequest &request,
                 Warnings &warnings, std::string &error) {
  bool made = false;
  std::exception_ptr fault;
  const tallyhost::FileContent content = [&](tallyhost::TextOutput &out, std::string &) {
    made = true;
    try {
      format.write(request, warnings, out);
      return true;
    } catch (...) {
      fault = std::current_exception();
      return false;
    }
  };
  const bool written = tallyhost::writeWholeFile(path, "file to write", content, error);
  if (fault) std::rethrow_exception(fault);
  if (!made) {
    tallyhost::TextOutput dropped(4096, [](std::string_view) { return true; });
    format.write(request, warnings, dropped);
  }
  return written;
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
  if (options.all)
    request.currentGroup = set.groups.at(static_cast<std::size_t>(set.currentGroup)).name;
  request.framesPerSecond = options.framesPerSecond.value_or(scene->timing().framesPerSecond);
  request.round = options.round;
  request.locators = options.locators;
  if (format.startTimecode != nullptr) {
    request.timecode = timecodeFor(request.framesPerSecond, options.dropFrame);
    request.startFrame = startFrameOf(options, request.timecode, format.startTimecode);
  }
  progress.phase(std::string("writing ") + format.name +
                 (options.output.empty() ? "" : " to " + shownName(options.output)));
  // Standard output gets the text once it is whole, after the warnings, as
  // a file's error does.
  Warnings warnings;
  tallyhost::TextOutput text;
  std::string error;
  bool written = true;
  if (options.output.empty())
    format.write(request, warnings, text);
  else
    written = writeToFile(options.output, format, request, warnings, error);
  if (!warnings.empty() || options.output.empty()) progress.clear();
  for (const std::string &warning : warnings)
    std::cerr << "tallymarker: warning: " << warning << '\n';
  if (!written) throw FileError(error);
  if (options.output.empty()) writeOutput("", text.take());
  return 0;
}

}  // namespace interchange
