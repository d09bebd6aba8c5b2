// The gallery's pictures against their references in tests/golden.  To
// accept a deliberate change of look, run with TALLYMARKER_UPDATE_GOLDEN=1
// and commit the new pictures with the reason.
#include <gtest/gtest.h>

#include "gallery_panel.h"
#include "picture_compare.h"

namespace {

// Each scene is played on a newly built gallery, and the pictures of the panel and of the whole
// screen are each compared with a stored reference. A separate test plays one scene and reads the
// values of the controls, so a scene that stops working is noticed even if new references were
// accepted.
class GalleryPictures : public ::testing::TestWithParam<tallygallery::Scene> {};

TEST_P(GalleryPictures, MatchTheirReferences) {
  // The toolkit is declared before the gallery, so it is also destroyed after it.
  tallytoolkit::Toolkit toolkit(640, 480);
  tallygallery::Gallery gallery;
  tallygallery::buildGallery(gallery, toolkit.services());
  GetParam().play(toolkit, gallery);
  const std::string stem = std::string("toolkit_gallery_") + GetParam().name;
  const std::string golden = std::string(TALLYMARKER_SOURCE_DIR) + "/tests/golden/";
  const std::string output = std::string(TALLYMARKER_BINARY_DIR) + "/golden_out";
  // The panel's check does not stop the test, so one run reports differences in both pictures.
  const tallytoolkit::PictureMatch panel = tallytoolkit::compareWithReference(
      toolkit.panelPicture(gallery.panel), golden + stem + ".png", output);
  EXPECT_TRUE(panel.matches) << panel.message;
  const tallytoolkit::PictureMatch screen = tallytoolkit::compareWithReference(
      toolkit.screenPicture(), golden + stem + "_screen.png", output);
  EXPECT_TRUE(screen.matches) << screen.message;
}

INSTANTIATE_TEST_SUITE_P(Scenes, GalleryPictures, ::testing::ValuesIn(tallygallery::scenes),
                         [](const auto &scene) { return std::string(scene.param.name); });

TEST(Gallery, TheScenesChangeWhatTheyShould) {
  tallytoolkit::Toolkit toolkit(640, 480);
  tallygallery::Gallery gallery;
  tallygallery::buildGallery(gallery, toolkit.services());
  // This scene leaves the Name field active, which the last check relies on.
  tallygallery::edited(toolkit, gallery);
  EXPECT_EQ(toolkit.numberValue(gallery.panel, "Toggle"), 1);
  EXPECT_EQ(toolkit.numberValue(gallery.panel, "Toggled"), 0);
  EXPECT_EQ(toolkit.numberValue(gallery.panel, "Tabs"), 1);
  EXPECT_EQ(toolkit.numberValue(gallery.panel, "When"), 48);
  EXPECT_EQ(toolkit.numberValue(gallery.panel, "Markers"), 4);
  EXPECT_EQ(toolkit.activeField(gallery.panel), "Name");
}

}  // namespace
