// toolkit-gallery [DIRECTORY]: writes the gallery's scenes as PNG pictures,
// gallery_NAME.png for the panel and gallery_NAME_screen.png for the screen,
// into DIRECTORY (default: the current one).
#include <cstdio>
#include <string>

#include "gallery_panel.h"
#include "toolkit.h"

namespace {

bool write(const tallytoolkit::Toolkit &toolkit, const tallytoolkit::Canvas &picture,
           const std::string &path) {
  std::string error;
  if (!toolkit.writePng(picture, path, error)) {
    std::fprintf(stderr, "toolkit-gallery: %s\n", error.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  const std::string directory = argc > 1 ? argv[1] : ".";
  for (const tallygallery::Scene &scene : tallygallery::scenes) {
    tallytoolkit::Toolkit toolkit(640, 480);
    tallygallery::Gallery gallery;
    tallygallery::buildGallery(gallery, toolkit.services());
    scene.play(toolkit, gallery);
    const std::string stem = directory + "/gallery_" + scene.name;
    if (!write(toolkit, toolkit.panelPicture(gallery.panel), stem + ".png") ||
        !write(toolkit, toolkit.screenPicture(), stem + "_screen.png")) {
      return 1;
    }
  }
  return 0;
}
