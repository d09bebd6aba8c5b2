// What the list's On column shows for an enabled marker depends on the host's
// version: a check-mark image from 6.1 up to 6.x, the word "Yes" otherwise.
#include <utility>

#include "integration/panel_fixture.h"
#include "picture_compare.h"

namespace {

struct Shown {
  tallytoolkit::Canvas picture;
  int listLeft = 0;
  int listRight = 0;
};

// The panel on a host of that version, with one enabled marker.
Shown panelOnVersion(int major, int minor) {
  PanelModuleHost mh;
  mh.host.setProductVersion(major, minor);
  mh.run("RX-D_TallyMarkerProperties");
  PanelId panel = mh.toolkit.findPanel("TallyMarker");
  EXPECT_NE(panel, nullptr);
  if (!panel) return {};
  mh.host.setCurrentTime(1.0);
  mh.toolkit.keyDown(panel, '+');
  mh.toolkit.keyUp(panel, '+');
  PanelControl *list = mh.toolkit.findControl(panel, "Markers");
  ControlValue value{};
  value.kind = VALUE_INTEGER;
  list->get(list, CONTROL_ATTR_X, &value);
  const int left = value.value.integer;
  list->get(list, CONTROL_ATTR_WIDTH, &value);
  return {mh.toolkit.panelPicture(panel), left, left + value.value.integer};
}

TEST(PanelEnabledMarkTest, CheckMarkFromSixOneUpToSixX) {
  const Shown checkMark = panelOnVersion(6, 5);
  const Shown word = panelOnVersion(7, 0);
  for (const auto &[major, minor] : {std::pair{6, 1}, std::pair{6, 15}}) {
    EXPECT_EQ(
        tallytoolkit::countDifferences(panelOnVersion(major, minor).picture, checkMark.picture), 0)
        << major << "." << minor;
  }
  for (const auto &[major, minor] : {std::pair{6, 0}, std::pair{5, 6}, std::pair{8, 2}}) {
    EXPECT_EQ(tallytoolkit::countDifferences(panelOnVersion(major, minor).picture, word.picture), 0)
        << major << "." << minor;
  }
  // The two differ, and only inside the list.
  const tallytoolkit::Canvas &a = checkMark.picture;
  const tallytoolkit::Canvas &b = word.picture;
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  long differing = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const auto at = static_cast<std::size_t>(y * a.width + x);
      if (a.pixels[at] == b.pixels[at]) continue;
      ++differing;
      EXPECT_GE(x, checkMark.listLeft);
      EXPECT_LT(x, checkMark.listRight);
    }
  }
  EXPECT_GT(differing, 10);
}

}  // namespace
