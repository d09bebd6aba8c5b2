// tallymarker import: another program's markers into a group of the scene,
// handed to the module as the scene's new block and saved by the host.
#include <filesystem>
#include <iostream>

#include "command_errors.h"
#include "command_support.h"
#include "formats.h"
#include "import_placement.h"
#include "input_error.h"
#include "shape_names.h"
#include "utf8_path.h"
#include "whole_file.h"

namespace fs = std::filesystem;
using tallyhost::pathFromUtf8;
using tallyhost::utf8FromPath;

namespace interchange {

namespace {

const Format &readableFormat(const Options &options) {
  const Format *format = findFormat(options.format);
  if (format == nullptr)
    throw UsageError("--from " + options.format + ": tallymarker reads " + formatList(false));
  if (!format->manyGroups && options.group.empty())
    throw UsageError(std::string("--group is needed: a ") + format->name +
                     " file does not name its group");
  return *format;
}

ReaderOptions readerOptions(const Options &options, const Format &format, double framesPerSecond) {
  ReaderOptions reader;
  reader.regionEnds = options.regions == "both";
  reader.words = options.words;
  if (!options.shapeNames.empty()) reader.shapeNames = readShapeNames(options.shapeNames);
  if (format.startTimecode != nullptr) {
    reader.timecode = timecodeFor(framesPerSecond, options.dropFrame);
    reader.startFrame = startFrameOf(options, reader.timecode, format.startTimecode);
  }
  return reader;
}

ImportedMarkers readInput(const Options &options, const Format &format, const ReaderOptions &reader,
                          Progress &progress) {
  progress.phase("reading " + shownName(options.input));
  tallyhost::FileBytes bytes;
  std::string unread;
  if (!tallyhost::readWholeFile(options.input, "marker file", bytes, unread))
    throw FileError(unread);
  try {
    return readMarkers(format, bytes.text(), reader);
  } catch (const InputError &error) {
    throw FileError(options.input, error.line, error.what());
  }
}

// Without --merge or --replace a group that already holds markers is left
// alone: the user says which.
void checkMode(const MarkerSet &set, const std::vector<std::string> &groups,
               const Options &options) {
  if (options.merge || options.replace) return;
  for (const std::string &name : groups)
    if (const Group *group = set.find(name); group && !group->markers.empty())
      throw UsageError("the group \"" + name + "\" already holds " +
                       std::to_string(group->markers.size()) +
                       " markers: add --merge to keep them or --replace to drop them");
}

void writeScene(MarkerScene &scene, MarkerSet set, const Options &options, Progress &progress) {
  std::string error;
  if (options.inPlace) {
    // The backup takes its name only once the scene is written, so a failed
    // write leaves an older backup as it was.
    const std::string backup = options.scene + ".bak";
    tallyhost::ScratchFile stagedBackup;
    if (!tallyhost::writeNewFileBeside(options.scene, readFile(options.scene, "scene file"),
                                       stagedBackup, error))
      throw FileError(error);
    fs::permissions(stagedBackup.file(), fs::status(pathFromUtf8(options.scene)).permissions());
    if (!scene.write(set, options.scene, true, error, progress)) throw FileError(error);
    fs::rename(stagedBackup.file(), pathFromUtf8(backup));
    stagedBackup.keep();
  } else if (!options.output.empty()) {
    if (!scene.write(std::move(set), options.output, false, error, progress))
      throw FileError(error);
  } else {
    // A file of our own to save over: nothing planted at a known name in
    // the shared temporary folder is written through.
    tallyhost::ScratchFile staged;
    if (!tallyhost::writeNewFileBeside(utf8FromPath(fs::temp_directory_path() / "tallymarker"), "",
                                       staged, error))
      throw FileError(error);
    const bool written = scene.write(std::move(set), staged.path(), false, error, progress);
    progress.clear();
    if (!written) throw FileError(error);
    const std::string bytes = readFile(staged.path(), "scene file");
    writeOutput("", bytes);
  }
}

// What the import tells the user once the scene is written.
struct ImportReport {
  std::size_t count = 0;
  std::vector<std::string> warnings;
};

// The scene's markers with the file's placed among them.  The file's
// markers go once placed, before the scene is written.
MarkerSet placedMarkers(MarkerScene &scene, const Format &format, const Options &options,
                        Progress &progress, ImportReport &report) {
  const double sceneRate = scene.timing().framesPerSecond;
  const ReaderOptions reader =
      readerOptions(options, format, options.framesPerSecond.value_or(sceneRate));
  ImportedMarkers imported = readInput(options, format, reader, progress);
  if (imported.markers.empty() && options.replace)
    throw FileError(options.input, 0,
                    "no markers found, so --replace leaves the groups as they are (nothing "
                    "written)");
  Placement placement;
  placement.group = options.group;
  placement.replace = options.replace;
  placement.framesPerSecond =
      options.framesPerSecond.value_or(imported.framesPerSecond.value_or(sceneRate));
  placement.sceneFramesPerSecond = sceneRate;
  placement.offsetFrames = options.offsetFrames;
  MarkerSet set = scene.takeMarkers();
  checkMode(set, targetGroups(imported, placement), options);
  report.count = imported.markers.size();
  report.warnings = std::move(imported.warnings);
  try {
    placeImport(set, std::move(imported), placement);
  } catch (const InputError &error) {
    throw FileError(options.input, error.line, error.what());
  }
  return set;
}

}  // namespace

int runImport(const Options &options) {
  const Format &format = readableFormat(options);
  if (outputIsScene(options))
    throw UsageError("-o names the scene itself: use --in-place to change it");
  Progress progress(bytesOf({options.scene, options.input}), 4);
  const auto scene = openScene(options, progress);
  ImportReport report;
  writeScene(*scene, placedMarkers(*scene, format, options, progress, report), options, progress);
  progress.clear();
  for (const std::string &warning : report.warnings)
    std::cerr << "tallymarker: warning: " << options.input << ": " << warning << '\n';
  const std::size_t count = report.count;
  std::cerr << "tallymarker: " << count << (count == 1 ? " marker" : " markers")
            << " imported from " << options.input << '\n';
  return 0;
}

}  // namespace interchange
