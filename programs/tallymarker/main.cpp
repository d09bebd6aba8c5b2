// tallymarker: lists, checks, exports and imports the markers of a scene
// file through the TallyMarker module in our host, without a display.
#include <CLI/CLI.hpp>

#include <iostream>

#include "command_errors.h"
#include "commands.h"
#include "formats.h"
#include "frame_time.h"
#include "progress.h"

#ifdef _WIN32
#include "windows_console.h"
#endif

using namespace interchange;

namespace {

// Puts ", " before each name once the text holds something: "csv" and "json" give "csv, json", and
// an empty list gives an empty text.
std::string joined(const std::vector<std::string> &names) {
  std::string text;
  for (const std::string &name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// A finite number for an option, and above 0 when it must be.
CLI::Validator finiteNumber(bool aboveZero) {
  // CLI11 takes an empty text from a validator as acceptance and a non-empty one as the error,
  // which parse then throws. The second argument is the type name the help shows for the option.
  return CLI::Validator(
      [aboveZero](std::string &text) -> std::string {
        const auto value = readDecimal(text);
        // The value is tested before it is read, so text that is no number goes straight to the
        // message. With aboveZero, "0" is refused as "0 is not a number above 0"; without it, 0
        // and negative numbers pass.
        if (value && (!aboveZero || *value > 0)) return {};
        return text + (aboveZero ? " is not a number above 0" : " is not a finite number");
      },
      aboveZero ? "POSITIVE" : "FINITE");
}

// Shared by export and import, so that both take the same two options into the same fields.
void timecodeOptions(CLI::App &command, Options &options) {
  command.add_option("--start-timecode", options.startTimecode,
                     "edl, premiere: the timecode of the scene's time 0 (default: 01:00:00:00 for "
                     "edl, 00:00:00:00 for premiere)");
  command.add_flag("--drop-frame", options.dropFrame,
                   "edl, premiere: drop-frame timecode (29.97, 59.94)");
}

CLI::App *listCommand(CLI::App &app, Options &options) {
  CLI::App *list = app.add_subcommand("list", "Show every group and its markers");
  list->add_option("SCENE", options.scene, "the scene file")->required();
  list->add_option("--group", options.group, "only this group");
  // The three callbacks run inside app.parse, after this function has returned. They write to the
  // Options that runProgram owns, which must therefore outlive the parse.
  auto *frames = list->add_flag_callback(
      "--frames", [&] { options.times = Options::Times::Frames; }, "times in frames only");
  auto *seconds = list->add_flag_callback(
      "--seconds", [&] { options.times = Options::Times::Seconds; }, "times in seconds only");
  auto *timecode = list->add_flag_callback(
      "--timecode", [&] { options.times = Options::Times::Timecode; }, "times as timecode only");
  // CLI11 records an exclusion on both options, so these two calls cover all three pairs; giving
  // two of the flags ends the parse with an error.
  frames->excludes(seconds, timecode);
  seconds->excludes(timecode);
  return list;
}

CLI::App *exportCommand(CLI::App &app, Options &options) {
  CLI::App *command = app.add_subcommand("export", "Write a group's markers in another format");
  command->add_option("SCENE", options.scene, "the scene file")->required();
  // The list of names only fills the help text. No check is attached, so the parse itself does not
  // compare the word given with it.
  command->add_option("--to", options.format, "format: " + joined(formatNames(true)))->required();
  auto *group = command->add_option("--group", options.group, "the group (default: the current one)");
  // --all and --group contradict each other, so the parse refuses them together and no export
  // starts.
  command->add_flag("--all", options.all, "every group (csv, json)")->excludes(group);
  command->add_option("-o,--output", options.output, "the file to write (default: standard output)");
  command
      ->add_option("--fps", options.framesPerSecond,
                   "frames per second of the file's frames and timecode (default: the scene's)")
      ->check(finiteNumber(true));
  command->add_flag("--round", options.round,
                    "edl, reaper: round times between frames (milliseconds) without a warning");
  command->add_flag("--locators", options.locators,
                    "edl: each marker as a locator line (* LOC:) instead of a marker comment");
  timecodeOptions(*command, options);
  return command;
}

CLI::App *importCommand(CLI::App &app, Options &options) {
  CLI::App *command = app.add_subcommand("import", "Read markers from another format into a group");
  command->add_option("SCENE", options.scene, "the scene file")->required();
  command->add_option("FILE", options.input, "the file to read")->required();
  command->add_option("--from", options.format, "format: " + joined(formatNames(false)))
      ->required();
  command->add_option("--group", options.group,
                      "the group to fill, made when missing (csv and json files may name theirs)");
  // Kept in a variable so that --replace can exclude it: a group is either merged into or emptied
  // first, not both.
  auto *merge = command->add_flag("--merge", options.merge,
                                  "keep the group's markers; one at the same moment is updated");
  command->add_flag("--replace", options.replace, "empty the group first")->excludes(merge);
  command->add_option("--fps", options.framesPerSecond,
                      "frames per second of the file's frames (default: the scene's)")
      ->check(finiteNumber(true));
  // Unlike --fps, 0 and negative numbers pass the check here.
  command->add_option("--offset", options.offsetFrames, "frames added to every marker's time")
      ->check(finiteNumber(false));
  auto *output = command->add_option("-o,--output", options.output,
                                     "the scene to write (default: standard output)");
  // The result has one destination: the scene itself, the file of -o, or standard output when
  // neither is given.
  command->add_flag("--in-place", options.inPlace, "change the scene itself, keeping SCENE.bak")
      ->excludes(output);
  // capture_default_str puts the value options.regions holds at this moment into the help, so it
  // must be called before a parse can change the field.
  command
      ->add_option("--regions", options.regions,
                   "audacity, reaper: a region gives a marker at its start, or at both ends")
      ->check(CLI::IsMember({"start", "both"}))
      ->capture_default_str();
  command->add_option("--shape-names", options.shapeNames,
                      "rhubarb: a file of lines \"SHAPE NAME\" naming the mouth shapes");
  command->add_flag("--words", options.words,
                    "papagayo: a marker at each word's start too, beside its phonemes'");
  timecodeOptions(*command, options);
  return command;
}

CLI::App *checkCommand(CLI::App &app, Options &options) {
  CLI::App *check = app.add_subcommand("check", "Report what is doubtful in the scene's markers");
  check->add_option("SCENE", options.scene, "the scene file")->required();
  return check;
}

// Runs one command and turns what it throws into an exit status: 2 for wrong usage, 1 for other
// errors, else the status the command returned.
int run(int (*command)(const Options &), const Options &options) {
  try {
    const int status = command(options);
    // Output may still sit in the stream's buffer when the command returns. Flushing here, inside
    // the try, turns a failed write, on a full disk for example, into an error instead of the
    // command's own status.
    if (!(std::cout << std::flush)) throw FileError("standard output: cannot be written");
    return status;
  } catch (const UsageError &error) {
    std::cerr << "tallymarker: " << error.what() << '\n';
    return 2;
  } catch (const std::bad_alloc &) {
    // bad_alloc is a std::exception too, so without this clause ahead of the next one it would be
    // reported there and not reach outOfMemory.
    throw;  // main's one line
  } catch (const std::exception &error) {
    std::cerr << "tallymarker: " << error.what() << '\n';
    return 1;
  }
}

// Builds the command line, parses it, then runs the one command chosen. Parse errors give 2 here,
// while errors of the command itself are handled in run; bad_alloc passes through to the caller.
int runProgram(int argc, char **argv) {
  CLI::App app("tallymarker: lists, checks, exports and imports the markers of a scene file",
               "tallymarker");
  // One object serves every command: several bind the same fields, such as scene and group, which
  // cannot clash because only one command is parsed per run.
  Options options;
  app.add_option("--module", options.modulePath,
                 "the TallyMarker.p to load (default: the one of this build, or the installed "
                 "one)");
  // Exactly one command: the parse throws when none is given.
  app.require_subcommand(1);
  // Pairs each command with its job. The help, the footers and the final dispatch all go through
  // this table, so a new command needs an entry here, and its name in the unknown command message
  // below.
  const std::pair<CLI::App *, int (*)(const Options &)> commands[] = {
      {listCommand(app, options), runList},
      {exportCommand(app, options), runExport},
      {importCommand(app, options), runImport},
      {checkCommand(app, options), runCheck}};
  const std::string progressNote =
      "On a terminal, files over " + std::to_string(defaultProgressBytes) +
      " bytes show progress on standard error; " + progressBytesVariable + "=BYTES sets the size.";
  app.footer(progressNote);
  // A subcommand copies its parent's footer only when it is created, and these were created before
  // app.footer was called, so each is given the note itself.
  for (const auto &[command, job] : commands) command->footer(progressNote);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp &) {
    // CallForHelp derives from ParseError, so its clause must stand first, or asking for help
    // would end as an error with status 2. Help asked after a command shows that command's
    // options, with the program's name put before it in the usage line.
    for (const auto &[command, job] : commands)
      if (command->parsed()) {
        std::cout << command->help(app.get_name());
        return 0;
      }
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError &error) {
    // With no command recognised, CLI11's own error only says that one is required. The first
    // leftover word is more useful: "tallymarker lst" reports "unknown command lst".
    const auto rest = app.remaining();
    if (app.get_subcommands().empty() && !rest.empty())
      std::cerr << "tallymarker: unknown command " << rest.front()
                << " (the commands: list, export, import, check)\n";
    else
      std::cerr << "tallymarker: " << error.what() << " (see tallymarker --help)\n";
    return 2;
  }
  // The parse has succeeded, so one command is marked as parsed, and its job alone runs.
  for (const auto &[command, job] : commands)
    if (command->parsed()) return run(job, options);
  return 2;
}

// Out of memory ends the program with one line; a save it interrupts has
// left the old scene whole.
int outOfMemory() {
  // A plain literal, so no message text has to be built while memory is short.
  std::cerr << "tallymarker: out of memory\n";
  return 1;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t **argv) {
  try {
    prepareWindowsConsole();
    // Windows hands over wide arguments, while runProgram takes char ones. The converted arguments
    // stay in this named object for the whole call.
    Utf8Arguments arguments(argc, argv);
    return runProgram(arguments.count(), arguments.values());
  } catch (const std::bad_alloc &) {
    return outOfMemory();
  }
}
#else
int main(int argc, char **argv) {
  try {
    // Catches bad_alloc from building and parsing the options as well as the one run throws on.
    return runProgram(argc, argv);
  } catch (const std::bad_alloc &) {
    return outOfMemory();
  }
}
#endif
