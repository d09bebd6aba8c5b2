// toolkit-gallery [DIRECTORY]: writes the gallery's scenes as PNG pictures,
// gallery_NAME.png for the panel and gallery_NAME_screen.png for the screen,
// into DIRECTORY (default: the current one), made when it is missing.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "gallery_panel.h"
#include "toolkit.h"

namespace {

constexpr const char usage[] =
    "toolkit-gallery: every control kind of the panel toolkit in its states, as pictures.\n"
    "\n"
    "  toolkit-gallery [DIR]\n"
    "      write gallery_NAME.png (the panel) and gallery_NAME_screen.png (the whole\n"
    "      screen) of each scene into DIR (default: the current folder), making DIR\n"
    "      when it is missing, and print each file's path\n";

constexpr int usageError = 2;

// The folder named on the command line, or an exit status: 0 after --help,
// usageError after an argument the program does not take.
struct Arguments {
  std::string directory = ".";
  // Below 0 means carry on; main returns at once with any other value.
  int exitStatus = -1;
};

Arguments readArguments(int argc, char **argv) {
  // Comes before the check for a leading -, which would refuse these two. With a second argument
  // even --help is refused, as too many.
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(usage, stdout);
    return {"", 0};
  }
  const char *problem = nullptr;
  if (argc > 2)
    problem = "one folder at most";
  else if (argc == 2 && argv[1][0] == '-')
    problem = "no such option (a folder whose name begins with - is written ./-NAME)";
  else if (argc == 2 && argv[1][0] == '\0')
    problem = "the folder name is empty";
  if (problem == nullptr) return {argc == 2 ? argv[1] : ".", -1};
  // With too many arguments the message quotes the second, the first one that is not wanted.
  std::fprintf(stderr, "toolkit-gallery: %s: %s\n\n%s", argc > 2 ? argv[2] : argv[1], problem,
               usage);
  return {"", usageError};
}

bool makeFolder(const std::string &directory) {
  std::error_code failure;
  std::filesystem::create_directories(directory, failure);
  // A folder that exists already is no failure for create_directories, so a second run into it
  // works. When the path turns out to be something other than a folder, failure stays clear and
  // the second message below is chosen.
  if (!failure && std::filesystem::is_directory(directory, failure)) return true;
  std::fprintf(stderr, "toolkit-gallery: cannot make the folder %s: %s\n", directory.c_str(),
               failure ? failure.message().c_str() : "a file of that name is in the way");
  return false;
}

bool write(const tallytoolkit::Toolkit &toolkit, const tallytoolkit::Canvas &picture,
           const std::string &path) {
  std::string error;
  if (!toolkit.writePng(picture, path, error)) {
    std::fprintf(stderr, "toolkit-gallery: %s\n", error.c_str());
    return false;
  }
  // Printed only once the picture is written, so standard output lists finished files while the
  // complaints go to standard error.
  std::printf("%s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  const Arguments arguments = readArguments(argc, argv);
  if (arguments.exitStatus >= 0) return arguments.exitStatus;
  const std::string &directory = arguments.directory;
  if (!makeFolder(directory)) return 1;
  for (const tallygallery::Scene &scene : tallygallery::scenes) {
    // Each scene gets a toolkit and a gallery of its own, so none starts from what an earlier one
    // clicked or typed.
    tallytoolkit::Toolkit toolkit(640, 480);
    tallygallery::Gallery gallery;
    tallygallery::buildGallery(gallery, toolkit.services());
    scene.play(toolkit, gallery);
    // With the default folder, the scene "edited" gives ./gallery_edited as the stem.
    const std::string stem = directory + "/gallery_" + scene.name;
    // The first picture that fails ends the run with status 1; the files written before it stay.
    if (!write(toolkit, toolkit.panelPicture(gallery.panel), stem + ".png") ||
        !write(toolkit, toolkit.screenPicture(), stem + "_screen.png")) {
      return 1;
    }
  }
  return 0;
}
