// Where the toolkit puts controls and panels the module does not place.
#include <limits>

#include "toolkit/toolkit_test_panel.h"
#include "panel_layout.h"

namespace {

// Checks the sizes and positions the toolkit works out itself, and that values set by the module
// win over them. Controls are added with descriptors and their attributes read back. A new control
// is placed from the current position of the one before it, and the panel's size follows from its
// controls until it is set. Many of these values can be read before the panel is opened, so the
// layout does not wait for a drawing. The picture of an open panel must then have the size that
// the attributes report.
const char *const items[] = {"One", "Two", nullptr};

using Layout = ToolkitTest;

TEST_F(Layout, EachNewControlGoesBelowThePreviousOneInTheLeftColumn) {
  // The elements of a braced list are evaluated from left to right, so the controls are created in
  // the order in which the vector holds them. The loop below relies on that.
  std::vector<PanelControl *> added = {
      add("BoolButtonControl", descriptor(DESCRIPTOR_BOOLEAN), "Hide Disabled"),
      add("PopupControl", choiceDescriptor(items, 65), "Time As"),
      add("EditControl", editDescriptor(29), "Group"),
      add("MultiListBoxControl", descriptor(DESCRIPTOR_MULTI_LIST), "Markers"),
      add("FloatControl", descriptor(DESCRIPTOR_NUMBER), "When"),
  };
  EXPECT_EQ(get(added[0], CONTROL_ATTR_X), 4);
  EXPECT_EQ(get(added[0], CONTROL_ATTR_Y), 4);
  // Each y is the previous y plus its height plus 2. With one-line controls 20 high, the first
  // three stand at 4, 26 and 48, and the list follows at 70.
  for (size_t i = 1; i < added.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(get(added[i], CONTROL_ATTR_X), 4);
    EXPECT_EQ(get(added[i], CONTROL_ATTR_Y),
              get(added[i - 1], CONTROL_ATTR_Y) + get(added[i - 1], CONTROL_ATTR_HEIGHT) + 2);
  }
}

// The next control takes its y from where the module moved the previous one, 60 + 20 + 2 = 82, but
// its x returns to the left column and does not follow the 120.
TEST_F(Layout, AControlPlacedByTheModuleAnchorsTheNextOne) {
  PanelControl *first = add("ButtonControl", buttonDescriptor(50), "First");
  set(first, CONTROL_ATTR_X, 120);
  set(first, CONTROL_ATTR_Y, 60);
  PanelControl *second = add("ButtonControl", buttonDescriptor(50), "Second");
  EXPECT_EQ(get(second, CONTROL_ATTR_X), 4);
  EXPECT_EQ(get(second, CONTROL_ATTR_Y), 60 + get(first, CONTROL_ATTR_HEIGHT) + 2);
}

TEST_F(Layout, PositionsReadBackExactlyAsSet) {
  PanelControl *field = add("EditControl", editDescriptor(20), "Name");
  // Negative and far positions must come back without clamping. The y differs from the x by 3, so
  // mixing up the two would show.
  for (int32_t position : {0, 4, 57, -100, 1000}) {
    set(field, CONTROL_ATTR_X, position);
    set(field, CONTROL_ATTR_Y, position + 3);
    EXPECT_EQ(get(field, CONTROL_ATTR_X), position);
    EXPECT_EQ(get(field, CONTROL_ATTR_Y), position + 3);
  }
}

TEST_F(Layout, OneLineControlsAreTwentyHighAndListsGrowByFifteenARow) {
  for (const char *kind : {"BoolButtonControl", "BoolControl", "FloatControl"}) {
    EXPECT_EQ(get(add(kind, descriptor(DESCRIPTOR_BOOLEAN), "A"), CONTROL_ATTR_HEIGHT), 20) << kind;
  }
  EXPECT_EQ(get(add("ButtonControl", buttonDescriptor(50), "B"), CONTROL_ATTR_HEIGHT), 20);
  EXPECT_EQ(get(add("PopupControl", choiceDescriptor(items, 40), "C"), CONTROL_ATTR_HEIGHT), 20);
  EXPECT_EQ(get(add("EditControl", editDescriptor(10), "D"), CONTROL_ATTR_HEIGHT), 20);
  ControlDescriptor list = descriptor(DESCRIPTOR_MULTI_LIST);
  list.words.multiList.width = 190;
  list.words.multiList.visibleRows = 11;
  const int32_t eleven = get(add("MultiListBoxControl", list, "L"), CONTROL_ATTR_HEIGHT);
  list.words.multiList.visibleRows = 12;
  const int32_t twelve = get(add("MultiListBoxControl", list, "M"), CONTROL_ATTR_HEIGHT);
  // The two lists differ by one visible row, so the titles and the frame cancel out and the
  // difference is the row height.
  EXPECT_EQ(twelve - eleven, 15);
  // Eleven rows alone take 165. The height must be more, since the titles and the frame need room
  // too.
  EXPECT_GT(eleven, 11 * 15);
}

TEST_F(Layout, WidthsFollowTheDescriptorAndTheLabel) {
  PanelControl *narrow = add("ButtonControl", buttonDescriptor(50), "Add");
  PanelControl *wide = add("ButtonControl", buttonDescriptor(90), "Add");
  // Both buttons have the same label, so the difference can only come from the descriptors: 90 -
  // 50 = 40.
  EXPECT_EQ(get(wide, CONTROL_ATTR_WIDTH) - get(narrow, CONTROL_ATTR_WIDTH), 40);
  PanelControl *shortLabel = add("PopupControl", choiceDescriptor(items, 65), "K");
  PanelControl *longLabel = add("PopupControl", choiceDescriptor(items, 65), "Keyboard Key");
  EXPECT_GT(get(longLabel, CONTROL_ATTR_WIDTH), get(shortLabel, CONTROL_ATTR_WIDTH));
  // The descriptor's 65 covers the box alone. The label adds to it, so even a one-letter label
  // makes the control wider.
  EXPECT_GT(get(shortLabel, CONTROL_ATTR_WIDTH), 65);
  PanelControl *fewCharacters = add("EditControl", editDescriptor(10), "Name");
  PanelControl *manyCharacters = add("EditControl", editDescriptor(20), "Name");
  EXPECT_GT(get(manyCharacters, CONTROL_ATTR_WIDTH), get(fewCharacters, CONTROL_ATTR_WIDTH));
  set(narrow, CONTROL_ATTR_WIDTH, 200);
  // A width set by the module replaces the computed one as it stands.
  EXPECT_EQ(get(narrow, CONTROL_ATTR_WIDTH), 200);
}

TEST_F(Layout, APanelFitsItsControlsUnlessSized) {
  PanelControl *button = add("ButtonControl", buttonDescriptor(50), "Far");
  set(button, CONTROL_ATTR_X, 300);
  set(button, CONTROL_ATTR_Y, 200);
  const int32_t right = 300 + get(button, CONTROL_ATTR_WIDTH);
  const int32_t bottom = 200 + get(button, CONTROL_ATTR_HEIGHT);
  // The fitted size leaves a margin of 4 beyond the farthest right and bottom edges.
  EXPECT_EQ(panelAttr(PANEL_ATTR_WIDTH), right + 4);
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), bottom + 4);
  setPanelNumber(PANEL_ATTR_WIDTH, 150);
  setPanelNumber(PANEL_ATTR_HEIGHT, 90);
  // Once set, the size holds even though the button at 300, 200 now lies wholly outside the panel.
  EXPECT_EQ(panelAttr(PANEL_ATTR_WIDTH), 150);
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), 90);
  open();
  const tallytoolkit::Canvas picture = toolkit.panelPicture(panel);
  EXPECT_EQ(picture.width, 150);
  EXPECT_EQ(picture.height, 90);
}

TEST_F(Layout, AnUnplacedPanelOpensCentredOnTheScreen) {
  add("ButtonControl", buttonDescriptor(50), "Only");
  const int32_t width = panelAttr(PANEL_ATTR_WIDTH);
  const int32_t height = panelAttr(PANEL_ATTR_HEIGHT);
  // The centred position is already reported before the first opening, and opening must not change
  // it.
  EXPECT_EQ(panelAttr(PANEL_ATTR_X), (800 - width) / 2);
  open();
  EXPECT_EQ(panelAttr(PANEL_ATTR_X), (800 - width) / 2);
  EXPECT_EQ(panelAttr(PANEL_ATTR_Y), (600 - height) / 2);
  setPanelNumber(PANEL_ATTR_X, 300);
  setPanelNumber(PANEL_ATTR_Y, 200);
  services->closePanel(panel);
  services->openPanel(panel, 0);
  // A position set by the module survives closing and opening. The panel is not centred again.
  EXPECT_EQ(panelAttr(PANEL_ATTR_X), 300);
  EXPECT_EQ(panelAttr(PANEL_ATTR_Y), 200);
}

TEST_F(Layout, ScreenMetricsGiveTheScreenAndALineHeightOfFifteen) {
  const ScreenMetrics *metrics = services->drawFuncs->screenMetrics();
  EXPECT_EQ(metrics->screenWidth, 800);
  EXPECT_EQ(metrics->screenHeight, 600);
  EXPECT_EQ(metrics->lineHeight, 15);
  toolkit.setScreenSize(1024, 768);
  // The metrics are fetched anew after the change of size, so the test does not depend on the
  // earlier pointer following it.
  EXPECT_EQ(services->drawFuncs->screenMetrics()->screenWidth, 1024);
}

TEST_F(Layout, AnUnknownKindAddsNothing) {
  EXPECT_EQ(services->addControl(panel, "SliderControl", nullptr, "S"), nullptr);
  EXPECT_EQ(services->addControl(panel, nullptr, nullptr, "S"), nullptr);
  // A known kind works with neither descriptor nor title, which shows that the null results above
  // come from the kind.
  EXPECT_NE(services->addControl(panel, "BoolControl", nullptr, nullptr), nullptr);
}

TEST_F(Layout, HugeSizesAreCutToWhatAPictureCanHold) {
  constexpr int32_t most = std::numeric_limits<int32_t>::max();
  ControlDescriptor list = descriptor(DESCRIPTOR_MULTI_LIST);
  list.words.multiList.width = 190;
  // Multiplying this row count by the row height of 15 does not fit in 32 bits, so the height has
  // to be limited before or during the calculation. The result must still be a tall list, over
  // 3750.
  list.words.multiList.visibleRows = most;
  PanelControl *rows = add("MultiListBoxControl", list, "Rows");
  EXPECT_GT(get(rows, CONTROL_ATTR_HEIGHT), 250 * 15);
  PanelControl *far = add("ButtonControl", buttonDescriptor(50), "Far");
  set(far, CONTROL_ATTR_X, 100000);
  open();
  const int32_t width = panelAttr(PANEL_ATTR_WIDTH);
  const int32_t height = panelAttr(PANEL_ATTR_HEIGHT);
  tallytoolkit::Canvas picture = toolkit.panelPicture(panel);
  // The limit has to apply to the reported size as well as to the picture, or the module would
  // draw for a size the picture does not have.
  EXPECT_EQ(picture.width, width);
  EXPECT_EQ(picture.height, height);
  EXPECT_LE(width, tallytoolkit::maximumPanelSide);
  EXPECT_LE(height, tallytoolkit::maximumPanelSide);
  // Sizes set by the module go through the same limit as fitted ones.
  setPanelNumber(PANEL_ATTR_WIDTH, most);
  setPanelNumber(PANEL_ATTR_HEIGHT, 100000000);
  picture = toolkit.panelPicture(panel);
  EXPECT_EQ(picture.width, panelAttr(PANEL_ATTR_WIDTH));
  EXPECT_EQ(picture.height, panelAttr(PANEL_ATTR_HEIGHT));
  EXPECT_LE(picture.width, tallytoolkit::maximumPanelSide);
  EXPECT_LE(picture.height, tallytoolkit::maximumPanelSide);
  // Guards against an oversized height turning into a tiny one, which the upper limits alone would
  // let pass.
  EXPECT_GT(picture.height, tallytoolkit::maximumPanelSide / 2);
}

}  // namespace
