// Resizing the Markers list by dragging the panel's corner, and what the
// panel's draw callback paints: the corner grip and the Modify divider.
#include "integration/panel_fixture.h"

namespace {

// Presses, moves and releases the mouse at panel coordinates, then reads back the heights of the
// panel and its list. While the button is down the panel's height follows the pointer; the release
// rebuilds the panel with a new number of rows, so its id must be looked up again before anything
// else is read. Heights become row counts by comparison with the list's height at its opening 11
// rows. The drawing tests at the end use a fixture of their own and check single pixels of the
// rendered panel.
class PanelResizeTest : public PanelTest {
 protected:
  void SetUp() override {
    openPanel();
    listHeight11 = height("Markers");
  }

  // Drags from inside the corner by dy pixels and lets go.
  void dragCorner(int dy, int inset = 5) {
    // Both sizes are read before the press, because the panel's height changes during the drag and
    // the pointer's path must be measured from the start.
    const int w = panelAttr(PANEL_ATTR_WIDTH);
    const int h = panelAttr(PANEL_ATTR_HEIGHT);
    mh.toolkit.mousePress(panel, w - inset, h - inset);
    mh.toolkit.mouseMove(panel, w - inset, h - inset + dy);
    mh.toolkit.mouseRelease(panel, w - inset, h - inset + dy);
    mh.settle();
    findPanelAgain();
    ASSERT_NE(panel, nullptr);
  }

  // Rows the list shows, from its height: the first resize measures a row.
  int rowHeight() {
    // A drag of 45 pixels adds three steps of 15, so the growth divided by 3 is one row. It must
    // be called with the list at 11 rows, and it drags back to leave it so.
    if (rowPixels == 0) {
      dragCorner(45);
      rowPixels = (height("Markers") - listHeight11) / 3;
      EXPECT_GT(rowPixels, 0);
      dragCorner(-45);
      EXPECT_EQ(height("Markers"), listHeight11);
    }
    return rowPixels;
  }

  int listHeight11 = 0;
  // 0 until rowHeight has measured it.
  int rowPixels = 0;
};

TEST_F(PanelResizeTest, RowsFollowTheDragInStepsOfFifteenPixels) {
  const int row = rowHeight();
  struct Case {
    int dy;
    int rows;
  };
  // Part steps are dropped toward zero: 14 pixels add no row and -20 takes away one. -200 would
  // take away 13 of the 11 rows, so the list stops at 2.
  for (const Case &c : {Case{45, 14}, Case{14, 11}, Case{-20, 10}, Case{-200, 2}}) {
    SCOPED_TRACE(c.dy);
    dragCorner(c.dy);
    EXPECT_EQ(height("Markers"), listHeight11 + (c.rows - 11) * row);
    // After the release the height comes from the controls, 34 pixels below the Modify button, not
    // from where the pointer stopped.
    EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), y("Modify") + height("Modify") + 34);
    dragCorner(0);  // a press and release in the corner rebuilds with the same rows
    // Undoes the case for the next one: from 14 rows it drags -45 pixels, from 2 rows 135.
    dragCorner((11 - c.rows) * 15);
    ASSERT_EQ(height("Markers"), listHeight11);
  }
}

TEST_F(PanelResizeTest, TheHeightFollowsThePointerWhileTheListWaits) {
  const int w = panelAttr(PANEL_ATTR_WIDTH);
  const int h = panelAttr(PANEL_ATTR_HEIGHT);
  mh.toolkit.mousePress(panel, w - 5, h - 5);
  mh.toolkit.mouseMove(panel, w - 5, h + 55);
  // The pointer went from h - 5 to h + 55, which is 60 pixels. The list gets its rows at the
  // release.
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), h + 60);
  EXPECT_EQ(panelAttr(PANEL_ATTR_WIDTH), w);
  EXPECT_EQ(height("Markers"), listHeight11);
  mh.toolkit.mouseRelease(panel, w - 5, h + 55);
  findPanelAgain();
  EXPECT_GT(height("Markers"), listHeight11);
}

TEST_F(PanelResizeTest, TheCornerTestIsStrict) {
  const int w = panelAttr(PANEL_ATTR_WIDTH);
  const int h = panelAttr(PANEL_ATTR_HEIGHT);
  struct Press {
    int x, y;
    bool resizes;
  };
  // A press counts when x is above w - 20 and y above h - 20. The first case fails on x alone, the
  // second on y alone, and the third is the outermost pixel that passes.
  for (const Press &p :
       {Press{w - 20, h - 15, false}, Press{w - 15, h - 20, false}, Press{w - 19, h - 19, true}}) {
    // Packs both coordinates into one number: x 300 and y 200 give 3000200.
    SCOPED_TRACE(p.x * 10000 + p.y);
    mh.toolkit.mousePress(panel, p.x, p.y);
    mh.toolkit.mouseMove(panel, p.x, p.y + 30);
    EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), p.resizes ? h + 30 : h);
    // Going back to the start before letting go makes the travel zero, so the rows stay and w and
    // h hold for the next case.
    mh.toolkit.mouseMove(panel, p.x, p.y);
    mh.toolkit.mouseRelease(panel, p.x, p.y);
    findPanelAgain();
    EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), h);
    EXPECT_EQ(height("Markers"), listHeight11);
  }
}

TEST_F(PanelResizeTest, TheDraggedHeightStopsAtTheMinimum) {
  const int row = rowHeight();
  for (int modify : {0, 1}) {
    SCOPED_TRACE(modify);
    if (value("Modify") != modify) click("Modify");
    // Read anew in each pass, since Modify changes the panel's height.
    const int w = panelAttr(PANEL_ATTR_WIDTH);
    const int h = panelAttr(PANEL_ATTR_HEIGHT);
    mh.toolkit.mousePress(panel, w - 5, h - 5);
    // Aims at a height of 120, below both minimums: 170 without the Modify controls and 247 with
    // them.
    mh.toolkit.mouseMove(panel, w - 5, 120 - 5);
    EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), modify ? 247 : 170);
    mh.toolkit.mouseRelease(panel, w - 5, 120 - 5);
    findPanelAgain();
    EXPECT_EQ(value("Modify"), modify);
    // The difference is negative here: nine rows fewer than 11 gives 2.
    const int rows = (height("Markers") - listHeight11) / row + 11;
    EXPECT_EQ(rows, 2);
    // Nine steps bring the list back to 11 rows for the second pass.
    dragCorner(9 * 15);
  }
}

TEST_F(PanelResizeTest, APressInTheCornerRaisesALowPanelAtOnce) {
  dragCorner(-200);  // 2 rows: the panel is lower than the minimum
  const int h = panelAttr(PANEL_ATTR_HEIGHT);
  ASSERT_LT(h, 170);
  const int w = panelAttr(PANEL_ATTR_WIDTH);
  mh.toolkit.mousePress(panel, w - 5, h - 5);
  // The minimum applies at the press, before any move. The panel could be lower because a rebuild
  // sizes it by its controls.
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), 170);
  mh.toolkit.mouseRelease(panel, w - 5, h - 5);
}

TEST_F(PanelResizeTest, ARebuildKeepsPositionModifyTimeAsAndMarkers) {
  const int32_t at[] = {300, 200};
  mh.toolkit.services()->setPanelAttr(panel, PANEL_ATTR_X, const_cast<int32_t *>(&at[0]));
  mh.toolkit.services()->setPanelAttr(panel, PANEL_ATTR_Y, const_cast<int32_t *>(&at[1]));
  addMarkerAt(1.0);
  // Modify on and Time As 0 are not the defaults, so a rebuild that lost them would show.
  click("Modify");
  choose("Time As", 0);
  dragCorner(30);
  EXPECT_TRUE(mh.toolkit.isOpen(panel));
  EXPECT_EQ(panelAttr(PANEL_ATTR_X), 300);
  EXPECT_EQ(panelAttr(PANEL_ATTR_Y), 200);
  EXPECT_EQ(value("Modify"), 1);
  EXPECT_EQ(value("Time As"), 0);
  EXPECT_EQ(value("Markers"), 0);
  EXPECT_DOUBLE_EQ(*mh.toolkit.numberValue(panel, "When"), 1.0);
  // With Modify on, In Group is the lowest control, so the 34 pixels are counted from there.
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), y("In Group") + height("In Group") + 34);
}

TEST_F(PanelResizeTest, APressElsewhereChangesNothing) {
  const int h = panelAttr(PANEL_ATTR_HEIGHT);
  const PanelId before = panel;
  // The y is within the corner's range but x is at the left edge, so y alone must not start a
  // drag. An unchanged id shows that nothing was rebuilt.
  mh.toolkit.mousePress(panel, 2, h - 5);
  mh.toolkit.mouseMove(panel, 2, h + 40);
  mh.toolkit.mouseRelease(panel, 2, h + 40);
  EXPECT_EQ(mh.toolkit.findPanel("TallyMarker"), before);
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), h);
}

// Esc closes the panel in the middle of a corner drag; once it is open
// again the drag has ended (the list took its rows), so a click on empty
// space changes nothing.
TEST_F(PanelResizeTest, ClosingThePanelEndsADragUnderWay) {
  const int w = panelAttr(PANEL_ATTR_WIDTH);
  const int h = panelAttr(PANEL_ATTR_HEIGHT);
  mh.toolkit.mousePress(panel, w - 5, h - 5);
  mh.toolkit.mouseMove(panel, w - 5, h + 40);
  key(KEY_ESCAPE);
  EXPECT_FALSE(mh.toolkit.isOpen(panel));
  openPanel();
  const PanelId reopened = panel;
  const int openedHeight = panelAttr(PANEL_ATTR_HEIGHT);
  // The pointer had travelled 45 pixels, three steps, so the list reopens with 14 rows.
  EXPECT_EQ(height("Markers"), listHeight11 + 45);
  mh.toolkit.mousePress(panel, 2, openedHeight - 5);
  mh.toolkit.mouseMove(panel, 2, openedHeight + 60);
  mh.toolkit.mouseRelease(panel, 2, openedHeight + 60);
  mh.settle();
  EXPECT_EQ(mh.toolkit.findPanel("TallyMarker"), reopened);
  EXPECT_EQ(panelAttr(PANEL_ATTR_HEIGHT), openedHeight);
  EXPECT_EQ(height("Markers"), listHeight11 + 45);
}

class PanelDrawTest : public PanelTest {
 protected:
  void SetUp() override { openPanel(); }
  // Pixels are stored row by row from the top; px and py must lie inside the canvas.
  uint32_t pixel(const tallytoolkit::Canvas &canvas, int px, int py) {
    return canvas.pixels[static_cast<std::size_t>(py * canvas.width + px)];
  }
};

TEST_F(PanelDrawTest, TheGripIsEightDiagonalsInTwoColours) {
  const tallytoolkit::Canvas canvas = mh.toolkit.panelPicture(panel);
  const int w = canvas.width;
  const int h = canvas.height;
  ASSERT_EQ(w, panelAttr(PANEL_ATTR_WIDTH));
  ASSERT_EQ(h, panelAttr(PANEL_ATTR_HEIGHT));
  // The colours are sampled, not fixed: one pixel from an even diagonal, one from an odd one, and
  // one two rows above the grip's top.
  const uint32_t shadow = pixel(canvas, w - 18, h - 2);
  const uint32_t highlight = pixel(canvas, w - 17, h - 2);
  const uint32_t background = pixel(canvas, w - 3, h - 20);
  EXPECT_NE(shadow, highlight);
  EXPECT_NE(shadow, background);
  EXPECT_NE(highlight, background);
  // Line d starts at (w - d, h - 2) and climbs to the right up to x = w - 2. For d = 5 that is
  // four pixels, ending at (w - 2, h - 5). Even lines are shadow, odd ones highlight.
  for (int d : {18, 14, 10, 6, 17, 13, 9, 5}) {
    const uint32_t colour = d % 2 == 0 ? shadow : highlight;
    for (int k = 0; k <= d - 2; ++k) {
      EXPECT_EQ(pixel(canvas, w - d + k, h - 2 - k), colour) << d << " " << k;
    }
  }
  EXPECT_EQ(pixel(canvas, w - 4, h - 2), background);  // beside the last line
}

TEST_F(PanelDrawTest, TheDividerIsDrawnOnlyInModifyMode) {
  // Taken before Modify is clicked and used again after it, so the button must stay where it is.
  const int dividerY = y("Modify") + height("Modify") + 3;
  tallytoolkit::Canvas canvas = mh.toolkit.panelPicture(panel);
  const uint32_t background = pixel(canvas, 0, dividerY);
  EXPECT_NE(background, 0xFF000000u);
  for (int px = 0; px < canvas.width; ++px) ASSERT_NE(pixel(canvas, px, dividerY), 0xFF000000u);

  click("Modify");
  canvas = mh.toolkit.panelPicture(panel);
  const int w = canvas.width;
  for (int px = 0; px < w; ++px) {
    ASSERT_EQ(pixel(canvas, px, dividerY), 0xFF000000u) << px;
  }
  // The darker line above and the lighter one below stop one pixel short of each side, while the
  // black line between them runs the full width.
  for (int px = 1; px < w - 1; ++px) {
    ASSERT_EQ(pixel(canvas, px, dividerY - 1), 0xFF646464u) << px;
    ASSERT_EQ(pixel(canvas, px, dividerY + 1), 0xFFC8C8C8u) << px;
  }
  for (int px : {0, w - 1}) {
    EXPECT_EQ(pixel(canvas, px, dividerY - 1), background) << px;
    EXPECT_EQ(pixel(canvas, px, dividerY + 1), background) << px;
  }
}

}  // namespace
