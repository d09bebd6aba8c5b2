// The multi-column list: which rows it asks the module for, scrolling,
// selection and its clicks.
#include <limits>
#include <set>

#include "toolkit/toolkit_test_panel.h"

namespace {

// Tests a list that holds no data of its own and asks the module for its row count, cell texts and
// column widths through callbacks. The callbacks reach this record through the control's user
// data, and the text callback notes each row it is asked for. A test scrolls, clicks or changes
// the count, has the panel drawn again and compares the noted rows with the range that should be
// in sight. A new count takes effect without telling the list, because it asks again.
struct Rows {
  int count = 100;
  std::set<int> asked;  // rows asked for, -1 for the titles
  char text[32] = "";
};

int32_t rowCount(void *data) {
  return static_cast<Rows *>(data)->count;
}

// All cells share one buffer, so a returned text lasts only until the next call. Two 32-bit
// numbers and the colon need at most 23 characters, which fits.
const char *cellText(void *data, int32_t row, int32_t column) {
  auto *rows = static_cast<Rows *>(data);
  rows->asked.insert(row);
  std::snprintf(rows->text, sizeof rows->text, "%d:%d", row, column);
  return rows->text;
}

// Three columns of 40 take 120 of the list's 190 pixels. From column 3 on the width is 0.
int32_t columnWidth(void *, int32_t column) {
  return column < 3 ? 40 : 0;
}

class List : public ToolkitTest {
 protected:
  List() {
    ControlDescriptor words = descriptor(DESCRIPTOR_MULTI_LIST);
    // Five rows are visible at a time, which is why the expected ranges below span five rows and
    // 100 rows scroll no further than 95.
    words.words.multiList = {190, 5, 0, rowCount, cellText, columnWidth};
    list = add("MultiListBoxControl", words, "Markers");
    ControlValue data{};
    data.kind = VALUE_POINTER;
    data.value.pointer = &rows;
    // The user data has to be set before the panel is drawn, because the count and text callbacks
    // read through it.
    list->set(list, CONTROL_ATTR_USER_DATA, &data);
  }

  // Draws the panel again and returns the data rows asked for meanwhile.
  std::set<int> rowsAsked() {
    // Forgets the rows noted by the opening or by earlier drawings, so that only this drawing
    // counts.
    rows.asked.clear();
    services->drawPanel(panel, DRAW_REFRESH);
    std::set<int> dataRows = rows.asked;
    // The titles are removed from the copy only. The record itself keeps -1, so a test can still
    // check that they were asked for.
    dataRows.erase(-1);
    return dataRows;
  }
  // Both ends are included: range(0, 4) holds five rows.
  static std::set<int> range(int first, int last) {
    std::set<int> made;
    for (int row = first; row <= last; ++row) made.insert(row);
    return made;
  }

  Rows rows;
  PanelControl *list = nullptr;
};

TEST_F(List, OnlyTheRowsInSightAreAskedFor) {
  open();
  EXPECT_EQ(rowsAsked(), range(0, 4));
  EXPECT_TRUE(rows.asked.count(-1));
  rows.count = 3;
  EXPECT_EQ(rowsAsked(), range(0, 2));
  rows.count = 0;
  EXPECT_EQ(rowsAsked(), std::set<int>{});
}

TEST_F(List, TheWheelAndTheDriverScrollWithinTheRows) {
  open();
  const int x = get(list, CONTROL_ATTR_X) + get(list, CONTROL_ATTR_WIDTH) - 40;
  const int y = get(list, CONTROL_ATTR_Y) + 40;
  toolkit.mouseWheel(panel, x, y, 3);
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), 3);
  EXPECT_EQ(rowsAsked(), range(3, 7));
  toolkit.scroll(panel, "Markers", 1000);
  // The last first row is 100 - 5 = 95, however far the scroll asks to go.
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), 95);
  toolkit.mouseWheel(panel, x, y, -1000);
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), 0);
}

TEST_F(List, TheScrollBarPagesAndDrags) {
  open();
  const int right = get(list, CONTROL_ATTR_X) + get(list, CONTROL_ATTR_WIDTH) - 7;
  const int barX = right - 2 - 6;  // inside the 13-pixel bar at the list's right
  const int bottom = get(list, CONTROL_ATTR_Y) + get(list, CONTROL_ATTR_HEIGHT) - 3;
  toolkit.mousePress(panel, barX, bottom - 6);  // below the thumb
  toolkit.mouseRelease(panel, barX, bottom - 6);
  // A press in the trough below the thumb moves the view by one page, the five visible rows, and
  // the module is not called.
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), 5);
  EXPECT_EQ(controlEvents(list), 0);
  // Drag the thumb from its top to the end of the trough.
  const int thumbTop = get(list, CONTROL_ATTR_Y) + 2 + 2 + 18 + 1;
  // Undoes the page from above. The thumb must be back at the top of the trough for the next press
  // to land on it.
  toolkit.scroll(panel, "Markers", -5);
  toolkit.mousePress(panel, barX, thumbTop);
  // The drag goes on 200 pixels past the end of the bar, and the view must stop at its last
  // position.
  toolkit.mouseMove(panel, barX, bottom + 200);
  toolkit.mouseRelease(panel, barX, bottom + 200);
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), 95);
}

TEST_F(List, SettingTheValueKeepsTheSelectedRowInSight) {
  open();
  set(list, CONTROL_ATTR_VALUE, 50);
  // The view moves only as far as needed. Row 50 comes in from below and ends up last, in 46 to
  // 50, while row 10 comes in from above and ends up first.
  EXPECT_EQ(rowsAsked(), range(46, 50));
  set(list, CONTROL_ATTR_VALUE, 10);
  EXPECT_EQ(rowsAsked(), range(10, 14));
  set(list, CONTROL_ATTR_VALUE, 12);  // in sight already: nothing moves
  EXPECT_EQ(rowsAsked(), range(10, 14));
  EXPECT_EQ(get(list, CONTROL_ATTR_VALUE), 12);
}

TEST_F(List, ClickingARowSelectsItEveryTime) {
  open();
  ASSERT_TRUE(toolkit.clickRow(panel, "Markers", 2, 27));
  EXPECT_EQ(get(list, CONTROL_ATTR_VALUE), 2);
  EXPECT_EQ(get(list, CONTROL_ATTR_MOUSE_X), 27);
  const int firstY = get(list, CONTROL_ATTR_MOUSE_Y);
  ASSERT_TRUE(toolkit.clickRow(panel, "Markers", 2, 100));
  // Clicking the row that is already selected calls the module again, so it can react to a click
  // in another column.
  EXPECT_EQ(controlEvents(list), 2);
  EXPECT_EQ(get(list, CONTROL_ATTR_MOUSE_X), 100);
  ASSERT_TRUE(toolkit.clickRow(panel, "Markers", 3, 100));
  EXPECT_EQ(get(list, CONTROL_ATTR_MOUSE_Y) - firstY, 15);
  EXPECT_LT(get(list, CONTROL_ATTR_MOUSE_Y), get(list, CONTROL_ATTR_HEIGHT));
}

TEST_F(List, ARowOutOfSightIsScrolledToBeforeItIsClicked) {
  open();
  ASSERT_TRUE(toolkit.clickRow(panel, "Markers", 60));
  EXPECT_EQ(get(list, CONTROL_ATTR_VALUE), 60);
  EXPECT_TRUE(rowsAsked().count(60));
  // Rows run from 0 to 99, so row 100 is refused and adds no call.
  EXPECT_FALSE(toolkit.clickRow(panel, "Markers", 100));
  EXPECT_EQ(controlEvents(list), 1);
}

TEST_F(List, ClicksOnTheTitlesOrBelowTheLastRowSelectNothing) {
  rows.count = 2;
  open();
  const int x = get(list, CONTROL_ATTR_X) + get(list, CONTROL_ATTR_WIDTH) - 40;
  const int top = get(list, CONTROL_ATTR_Y);
  // The first y is in the titles. The second is 22 pixels down to the rows, two rows of 15 and 7
  // more, which is the middle of the empty third line.
  for (int y : {top + 8, top + 2 + 2 + 18 + 2 * 15 + 7}) {
    toolkit.mousePress(panel, x, y);
    toolkit.mouseRelease(panel, x, y);
  }
  EXPECT_EQ(controlEvents(list), 0);
  EXPECT_EQ(get(list, CONTROL_ATTR_VALUE), -1);
}

TEST_F(List, ASelectionOutsideTheRowsShowsNoRowSelected) {
  rows.count = 3;
  open();
  const auto unselected = toolkit.panelPicture(panel).pixels;
  // With three rows, 3 is the first value past the end. The module may store any of these values,
  // and the picture must stay as it was.
  for (int32_t value : {3, 500, -7}) {
    set(list, CONTROL_ATTR_VALUE, value);
    EXPECT_EQ(toolkit.panelPicture(panel).pixels, unselected) << value;
  }
  set(list, CONTROL_ATTR_VALUE, 1);
  // Shows that a valid selection does change the picture, without which the comparisons above
  // would prove nothing.
  EXPECT_NE(toolkit.panelPicture(panel).pixels, unselected);
}

TEST_F(List, ShrinkingRowsPullTheViewBack) {
  open();
  toolkit.scroll(panel, "Markers", 90);
  rows.count = 8;
  // Drawing pulls the view back from row 90 to 8 - 5 = 3, so the list never asks for rows that are
  // gone.
  EXPECT_EQ(rowsAsked(), range(3, 7));
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), 3);
}

TEST_F(List, ExtremeScrollsAndRowCountsStayInRange) {
  open();
  const int x = get(list, CONTROL_ATTR_X) + get(list, CONTROL_ATTR_WIDTH) - 40;
  const int y = get(list, CONTROL_ATTR_Y) + 40;
  // Starts away from 0, because only then would adding the largest int overflow.
  toolkit.scroll(panel, "Markers", 10);
  toolkit.scroll(panel, "Markers", std::numeric_limits<int>::max());
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), 95);
  toolkit.mouseWheel(panel, x, y, std::numeric_limits<int>::max());
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), 95);
  toolkit.mouseWheel(panel, x, y, std::numeric_limits<int>::min());
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), 0);
  toolkit.scroll(panel, "Markers", -10);
  toolkit.scroll(panel, "Markers", std::numeric_limits<int>::min());
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), 0);
  rows.count = std::numeric_limits<int>::max();
  toolkit.scroll(panel, "Markers", std::numeric_limits<int>::max());
  const int last = std::numeric_limits<int>::max() - 5;
  EXPECT_EQ(toolkit.firstVisibleRow(panel, "Markers"), last);
  // The last row is the largest int minus 1, so even here the view asks for no row number beyond
  // the count.
  EXPECT_EQ(rowsAsked(), range(last, last + 4));
  set(list, CONTROL_ATTR_VALUE, std::numeric_limits<int>::max() - 1);
  EXPECT_EQ(rowsAsked(), range(last, last + 4));
}

}  // namespace
