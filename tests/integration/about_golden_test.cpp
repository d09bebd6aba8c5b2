// The About panel's two tabs against reference pictures (set
// TALLYMARKER_UPDATE_GOLDEN to rewrite them after a deliberate change).  The
// date line changes with every day's build, so its row is blanked in the
// About tab's picture before the comparison.
#include "integration/about_fixture.h"
#include "picture_compare.h"

namespace {

class AboutGoldenTest : public AboutTest {
 protected:
  void expectPicture(const tallytoolkit::Canvas &picture, const std::string &name) {
    const tallytoolkit::PictureMatch match = tallytoolkit::compareWithReference(
        picture, std::string(TALLYMARKER_SOURCE_DIR) + "/tests/golden/" + name,
        std::string(TALLYMARKER_BINARY_DIR) + "/tests");
    EXPECT_TRUE(match.matches) << match.message;
  }

  // Blanks the rows of the date line, the third text line the panel drew.
  void blankDateLine(tallytoolkit::Canvas &picture) {
    ASSERT_GE(texts.size(), 3u);
    const int32_t top = texts[2].y;
    for (int y = top; y < top + lineHeight() && y < picture.height; ++y)
      for (int x = 110; x < picture.width; ++x)
        picture.pixels[static_cast<size_t>(y * picture.width + x)] = 0xFF808080u;
  }
};

TEST_F(AboutGoldenTest, BothTabs) {
  withAbout([&](PanelId about) {
    redraw(about);
    tallytoolkit::Canvas aboutTab = mh.toolkit.panelPicture(about);
    blankDateLine(aboutTab);
    expectPicture(aboutTab, "about_about_tab.png");

    ASSERT_TRUE(mh.toolkit.choose(about, "#1", 1));
    expectPicture(mh.toolkit.panelPicture(about), "about_keys_tab.png");
  });
}

}  // namespace
